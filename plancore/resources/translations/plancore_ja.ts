<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>SwitchModel</name>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>10Mbps HDX</source>
        <translation>10Mbps 半二重</translation>
    </message>
    <message>
        <source>10Mbps FDX</source>
        <translation>10Mbps 全二重</translation>
    </message>
    <message>
        <source>100Mbps HDX</source>
        <translation>100Mbps 半二重</translation>
    </message>
    <message>
        <source>100Mbps FDX</source>
        <translation>100Mbps 全二重</translation>
    </message>
    <message>
        <source>1Gbps FDX</source>
        <translation>1Gbps 全二重</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>最重要</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>LLDP</source>
        <translation>LLDP</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>消費電力</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Auto (Manyway)</source>
        <translation>自動 (Manyway)</translation>
    </message>
    <message>
        <source>Path Cost (RSTP)</source>
        <translation>パスコスト (RSTP)</translation>
    </message>
</context>
</TS>
