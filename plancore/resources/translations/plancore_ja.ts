<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Project</name>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>DMX/UDP</source>
        <translation>DMX/UDP</translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 分</translation>
    </message>
    <message>
        <source>4 Minutes</source>
        <translation>4 分</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>6 Minutes</source>
        <translation>6 分</translation>
    </message>
    <message>
        <source>7 Minutes</source>
        <translation>7 分</translation>
    </message>
    <message>
        <source>8 Minutes</source>
        <translation>8 分</translation>
    </message>
    <message>
        <source>9 Minutes</source>
        <translation>9 分</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>No Warnings, No Errors</source>
        <translation>警告なし、エラーなし</translation>
    </message>
    <message>
        <source>Show Warnings</source>
        <translation>警告を表示</translation>
    </message>
    <message>
        <source>Show Errors</source>
        <translation>エラーを表示</translation>
    </message>
    <message>
        <source>Show Warnings + Errors</source>
        <translation>警告とエラーを表示</translation>
    </message>
    <message>
        <source>No Lock</source>
        <translation>ロックなし</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>自動ロック</translation>
    </message>
    <message>
        <source>Code Protected</source>
        <translation>コード保護</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation>リルート</translation>
    </message>
    <message>
        <source>ArtNet</source>
        <translation>ArtNet</translation>
    </message>
    <message>
        <source>sACN</source>
        <translation>sACN</translation>
    </message>
    <message>
        <source>RTTrPL</source>
        <translation>RTTrPL</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>HTP</source>
        <translation>HTP</translation>
    </message>
    <message>
        <source>LTP</source>
        <translation>LTP</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>マージ</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>混在</translation>
    </message>
    <message>
        <source>S1 Only</source>
        <translation>S1 のみ</translation>
    </message>
    <message>
        <source>S2 Only</source>
        <translation>S2 のみ</translation>
    </message>
    <message>
        <source>S1 Backup</source>
        <translation>S1 バックアップ</translation>
    </message>
    <message>
        <source>S2 Backup</source>
        <translation>S2 バックアップ</translation>
    </message>
    <message>
        <source>S2 Pick-up</source>
        <translation>S2 ピックアップ</translation>
    </message>
    <message>
        <source>X-Fade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>HTP Limit</source>
        <translation>HTP リミット</translation>
    </message>
    <message>
        <source>LTP Limit</source>
        <translation>LTP リミット</translation>
    </message>
    <message>
        <source>HTP Master</source>
        <translation>HTP マスター</translation>
    </message>
    <message>
        <source>LTP Master</source>
        <translation>LTP マスター</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>SoftPatchModel</name>
    <message>
        <source>Fixture %1</source>
        <translation>器具 %1</translation>
    </message>
</context>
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
<context>
    <name>TreeModel</name>
    <message>
        <source>Start offset %1</source>
        <translation>開始オフセット %1</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>全チャンネル</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>オフセット %1</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>残り</translation>
    </message>
</context>
</TS>
