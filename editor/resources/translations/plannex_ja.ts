<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ComboCheckBox</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>CopyView</name>
    <message>
        <source>Copying</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>コピー元:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>コピー先</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <source>Group settings</source>
        <translation>グループ設定</translation>
    </message>
    <message>
        <source>Use global group settings</source>
        <translation>グローバルグループ設定を使用</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>グループの選択</translation>
    </message>
    <message>
        <source>Group parameters</source>
        <translation>グループのパラメータ</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>グループ名:</translation>
    </message>
    <message>
        <source>Tagged Management Group VID:1</source>
        <translation>タグ付き管理グループ VID:1</translation>
    </message>
    <message>
        <source>Supported since firmware v2.6.3 and up.</source>
        <translation>ファームウェア v2.6.3 以降で対応しています。</translation>
    </message>
    <message>
        <source>VID:</source>
        <translation>VID:</translation>
    </message>
    <message>
        <source>Duplicate VID entry in groups.</source>
        <translation>グループ内で VID が重複しています。</translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation>IGMP</translation>
    </message>
    <message>
        <source>Snooping:</source>
        <translation>スヌーピング:</translation>
    </message>
    <message>
        <source>Querier:</source>
        <translation>クエリア:</translation>
    </message>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
    <message>
        <source>PTPv2:</source>
        <translation>PTPv2:</translation>
    </message>
    <message>
        <source>Domain: </source>
        <translation>ドメイン: </translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Audio Video Bridging</source>
        <translation>オーディオ・ビデオ・ブリッジング</translation>
    </message>
    <message>
        <source>AVB:</source>
        <translation>AVB:</translation>
    </message>
    <message>
        <source>Manyway parameters</source>
        <translation>Manyway のパラメータ</translation>
    </message>
    <message>
        <source>Enable Manyway:</source>
        <translation>Manyway を有効にする:</translation>
    </message>
    <message>
        <source>Manyway cannot be enabled together with AVB.</source>
        <translation>Manyway は AVB と同時に有効にできません。</translation>
    </message>
    <message>
        <source>Link Cost:</source>
        <translation>リンクコスト:</translation>
    </message>
    <message>
        <source>VID must be a number from 2 to 4095.</source>
        <translation>VID は 2 から 4095 までの数値にしてください。</translation>
    </message>
</context>
<context>
    <name>Node</name>
    <message>
        <source>&lt;b&gt;Short name&lt;/b&gt;: at most 17 characters.&lt;br/&gt;&lt;b&gt;Long name&lt;/b&gt;: at most 63 characters.&lt;br/&gt;&lt;b&gt;Force ArtNet&lt;/b&gt;: a unique Art-Net address made from the MAC address.&lt;br/&gt;&lt;b&gt;IP address&lt;/b&gt;: 2.x.x.x or 10.x.x.x for Art-Net.&lt;br/&gt;&lt;b&gt;Netmask&lt;/b&gt;: the subnet mask.&lt;br/&gt;&lt;b&gt;RDM&lt;/b&gt;: the node acts as RDM controller.</source>
        <translation>&lt;b&gt;短い名前&lt;/b&gt;: 最大 17 文字。&lt;br/&gt;&lt;b&gt;長い名前&lt;/b&gt;: 最大 63 文字。&lt;br/&gt;&lt;b&gt;Force ArtNet&lt;/b&gt;: MAC アドレスから作る一意の Art-Net アドレス。&lt;br/&gt;&lt;b&gt;IP アドレス&lt;/b&gt;: Art-Net では 2.x.x.x または 10.x.x.x。&lt;br/&gt;&lt;b&gt;ネットマスク&lt;/b&gt;: サブネットマスク。&lt;br/&gt;&lt;b&gt;RDM&lt;/b&gt;: ノードが RDM コントローラとして動作します。</translation>
    </message>
    <message>
        <source>Choose your firmware version</source>
        <translation>ファームウェアのバージョンを選んでください</translation>
    </message>
    <message>
        <source>Apply the settings below to all outputs of the device.</source>
        <translation>以下の設定を機器のすべての出力に適用します。</translation>
    </message>
    <message>
        <source>Whether the outlet is a DMX input or a DMX output.</source>
        <translation>アウトレットが DMX 入力か DMX 出力かを選びます。</translation>
    </message>
    <message>
        <source>The network protocol of the outlet: ArtNet or sACN.</source>
        <translation>アウトレットのネットワークプロトコル: ArtNet または sACN。</translation>
    </message>
    <message>
        <source>IP merging combines packets from different sources: HTP, LTP or Custom.</source>
        <translation>IP マージは異なる送信元のパケットを合成します: HTP、LTP またはカスタム。</translation>
    </message>
    <message>
        <source>Example 1-%1: Fills in number 1 to %1 from the first to the last channel, and this range is repeated if necessary.</source>
        <translation>例 1-%1: 最初から最後のチャンネルまで 1 から %1 を入れ、必要ならこの範囲を繰り返します。</translation>
    </message>
    <message>
        <source>The port table: direction (input, output, reroute with DMX injection HTP or LTP), protocol, universe, priority, modes, IP merge, soft patch, legend, unicast, RDM, A.D., I.W. and snapshot of each port.</source>
        <translation>ポート表: 各ポートの方向 (入力、出力、DMX 注入 HTP/LTP 付きリルート)、プロトコル、ユニバース、優先度、モード、IP マージ、ソフトパッチ、凡例、ユニキャスト、RDM、A.D.、I.W.、スナップショット。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unit ID&lt;/b&gt;: 0-999.&lt;br/&gt;&lt;b&gt;Trigger&lt;/b&gt;: the trigger mode, universe and IP address (0.0.0.0: any controller).&lt;br/&gt;&lt;b&gt;Recover channel&lt;/b&gt;: the channel that recovers the node.</source>
        <translation>&lt;b&gt;ユニット ID&lt;/b&gt;: 0-999。&lt;br/&gt;&lt;b&gt;トリガー&lt;/b&gt;: トリガーのモード、ユニバース、IP アドレス (0.0.0.0: すべてのコントローラ)。&lt;br/&gt;&lt;b&gt;復帰チャンネル&lt;/b&gt;: ノードを復帰させるチャンネル。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frame rate&lt;/b&gt;: frames per second.&lt;br/&gt;&lt;b&gt;Break&lt;/b&gt; and &lt;b&gt;mark after break&lt;/b&gt;: in microseconds.&lt;br/&gt;&lt;b&gt;Output time&lt;/b&gt;: how long DMX is sent.</source>
        <translation>&lt;b&gt;フレームレート&lt;/b&gt;: 毎秒フレーム数。&lt;br/&gt;&lt;b&gt;ブレーク&lt;/b&gt;と&lt;b&gt;マーク・アフター・ブレーク&lt;/b&gt;: マイクロ秒。&lt;br/&gt;&lt;b&gt;出力時間&lt;/b&gt;: DMX を送る時間。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verbose level&lt;/b&gt; of the front panel.&lt;br/&gt;&lt;b&gt;Lock mode&lt;/b&gt;: no lock, auto lock after 2 minutes of inactivity, or code protected, with the locking code.</source>
        <translation>前面パネルの&lt;b&gt;表示レベル&lt;/b&gt;。&lt;br/&gt;&lt;b&gt;ロックモード&lt;/b&gt;: ロックなし、2 分間操作がないと自動ロック、またはコード保護 (ロックコード付き)。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Backup time&lt;/b&gt; and &lt;b&gt;auto recover&lt;/b&gt;.&lt;br/&gt;&lt;b&gt;IP source 1 and 2&lt;/b&gt; (0.0.0.0: any address in the range of the node) with universe and protocol.</source>
        <translation>&lt;b&gt;バックアップ時間&lt;/b&gt;と&lt;b&gt;自動復帰&lt;/b&gt;。&lt;br/&gt;&lt;b&gt;IP ソース 1 と 2&lt;/b&gt; (0.0.0.0: ノードの範囲内の任意のアドレス) とそのユニバースとプロトコル。</translation>
    </message>
    <message>
        <source>Merging of the DMX input with its backup.</source>
        <translation>DMX 入力とそのバックアップの合成。</translation>
    </message>
    <message>
        <source>A network backup of the input.</source>
        <translation>入力のネットワークバックアップ。</translation>
    </message>
    <message>
        <source>The input merge mode of a reroute outlet.</source>
        <translation>リルートアウトレットの入力合成モード。</translation>
    </message>
    <message>
        <source>Select fixtures, hide choices and set start, amount, channels and offset of the grouping.</source>
        <translation>器具を選び、選択肢を隠し、グループ化の開始、数、チャンネル、オフセットを設定します。</translation>
    </message>
    <message>
        <source>Use these buttons for quick selecting rows/channels.</source>
        <translation>これらのボタンで行/チャンネルをすばやく選択できます。</translation>
    </message>
    <message>
        <source>Can not assign same universe to different inputs.</source>
        <translation>異なる入力に同じユニバースは割り当てられません。</translation>
    </message>
    <message>
        <source>Universes not in same SubNet or Universe.</source>
        <translation>ユニバースが同じ SubNet または Universe にありません。</translation>
    </message>
    <message>
        <source>Invalid universe.</source>
        <translation>無効なユニバースです。</translation>
    </message>
</context>
<context>
    <name>NodeInfoBox</name>
    <message>
        <source>Short Name:</source>
        <translation>短い名前:</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>長い名前:</translation>
    </message>
    <message>
        <source>Force ArtNet:</source>
        <translation>ArtNetを強制:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IPアドレス:</translation>
    </message>
    <message>
        <source>Node IP addresses may not be identical</source>
        <translation>ノードのIPアドレスを同じにすることはできません</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>有効なIPアドレスではありません</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>ネットマスク:</translation>
    </message>
    <message>
        <source>Input is not a valid Netmask address</source>
        <translation>有効なネットマスクではありません</translation>
    </message>
    <message>
        <source>RDM Controller:</source>
        <translation>RDMコントローラー:</translation>
    </message>
</context>
<context>
    <name>NodePortLine</name>
    <message>
        <source>Profile configuration contains one or more errors...</source>
        <translation>プロファイル設定に1つ以上のエラーがあります...</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>有効なIPアドレスではありません</translation>
    </message>
    <message>
        <source>RDM should be enabled.</source>
        <translation>RDMを有効にしてください。</translation>
    </message>
    <message>
        <source>RDM should be enabled and DMX Framerate &lt; 35.</source>
        <translation>RDMを有効にし、DMXフレームレートを35未満にしてください。</translation>
    </message>
    <message>
        <source>DMX Framerate should be smaller than 35</source>
        <translation>DMXフレームレートは35未満にしてください</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
</context>
<context>
    <name>Page1</name>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Choose the main category for the type of device you want to configure.</source>
        <translation>設定する機器の種類の大分類を選んでください。</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>コンバータ</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Give the profile a name for future reference.</source>
        <translation>後で見分けられるようにプロファイルに名前を付けてください。</translation>
    </message>
    <message>
        <source>Only alphanumeric characters, spaces, dashes and underscores are accepted</source>
        <translation>英数字、空白、ハイフン、アンダースコアのみ使用できます</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Choose a device type.</source>
        <translation>機器の種類を選んでください。</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Choose a firmware version.</source>
        <translation>ファームウェアのバージョンを選んでください。</translation>
    </message>
</context>
<context>
    <name>Page1N</name>
    <message>
        <source>DMX Routing: Quick settings</source>
        <translation>DMXルーティング: クイック設定</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>入力/出力</translation>
    </message>
    <message>
        <source>All outputs</source>
        <translation>すべて出力</translation>
    </message>
    <message>
        <source>All inputs</source>
        <translation>すべて入力</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>マージ</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>All HTP merge</source>
        <translation>すべてHTPマージ</translation>
    </message>
    <message>
        <source>All LTP merge</source>
        <translation>すべてLTPマージ</translation>
    </message>
    <message>
        <source>All Custom merge</source>
        <translation>すべてカスタムマージ</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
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
        <source>Universe range</source>
        <translation>ユニバース範囲</translation>
    </message>
    <message>
        <source>Example: 1-%1 is filled in 
 from the first to the last channel, 
 and this range is repeated if necessary.</source>
        <translation>例: 1-%1 は 
 最初から最後のチャンネルまで割り当てられ、
 必要に応じてこの範囲が繰り返されます。</translation>
    </message>
</context>
<context>
    <name>Page2N</name>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Node 1</source>
        <translation>ノード1</translation>
    </message>
    <message>
        <source>Node 2</source>
        <translation>ノード2</translation>
    </message>
</context>
<context>
    <name>Page2S</name>
    <message>
        <source>IP Settings:</source>
        <translation>IP設定:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>DHCPを有効化:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IPアドレス:</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>有効なIPアドレスではありません</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>ネットマスク:</translation>
    </message>
    <message>
        <source>Input is not a valid Netmask address</source>
        <translation>有効なネットマスクではありません</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>ゲートウェイ:</translation>
    </message>
    <message>
        <source>ID Settings:</source>
        <translation>ID設定:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Password Settings:</source>
        <translation>パスワード設定:</translation>
    </message>
    <message>
        <source>Use global password settings</source>
        <translation>グローバルパスワード設定を使用</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新しいパスワード:</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>LEDの明るさ:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>Page4N</name>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation>リルート</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Univ.</source>
        <translation>ユニバ.</translation>
    </message>
    <message>
        <source>Prio.</source>
        <translation>優先</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>IP Merge</source>
        <translation>IPマージ</translation>
    </message>
    <message>
        <source>Softpatch</source>
        <translation>ソフトパッチ</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>凡例</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>ユニキャスト</translation>
    </message>
    <message>
        <source>RDM</source>
        <translation>RDM</translation>
    </message>
    <message>
        <source>A.D.</source>
        <translation>A.D.</translation>
    </message>
    <message>
        <source>I.W.</source>
        <translation>I.W.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
</context>
<context>
    <name>Page4S</name>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>凡例</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Loopway</source>
        <translation>Loopway</translation>
    </message>
    <message>
        <source>RMON</source>
        <translation>RMON</translation>
    </message>
    <message>
        <source>PoE</source>
        <translation>PoE</translation>
    </message>
    <message>
        <source>PoE Priority</source>
        <translation>PoE優先度</translation>
    </message>
    <message>
        <source>SNMP should be enabled.</source>
        <translation>SNMPを有効にしてください。</translation>
    </message>
</context>
<context>
    <name>Page5S</name>
    <message>
        <source>Advanced Settings:</source>
        <translation>詳細設定:</translation>
    </message>
    <message>
        <source>PoE Settings:</source>
        <translation>PoE設定:</translation>
    </message>
    <message>
        <source>Management Type:</source>
        <translation>管理方式:</translation>
    </message>
    <message>
        <source>Power Budget:</source>
        <translation>電力バジェット:</translation>
    </message>
    <message>
        <source>IGMP Settings:</source>
        <translation>IGMP設定:</translation>
    </message>
    <message>
        <source>IGMP unknown-flooding state</source>
        <translation>IGMP未登録フラッディング</translation>
    </message>
    <message>
        <source>SNMP Settings:</source>
        <translation>SNMP設定:</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>SNMPを有効化</translation>
    </message>
</context>
<context>
    <name>Page6N</name>
    <message>
        <source>Device settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Enable Trigger:</source>
        <translation>トリガーを有効化:</translation>
    </message>
    <message>
        <source>Trigger Universe:</source>
        <translation>トリガーユニバース:</translation>
    </message>
    <message>
        <source>Trigger IP Address:</source>
        <translation>トリガーIPアドレス:</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>有効なIPアドレスではありません</translation>
    </message>
    <message>
        <source>Recover channel:</source>
        <translation>復帰チャンネル:</translation>
    </message>
    <message>
        <source>DMX Details</source>
        <translation>DMXの詳細</translation>
    </message>
    <message>
        <source>DMX Framerate:</source>
        <translation>DMXフレームレート:</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>ブレーク:</translation>
    </message>
    <message>
        <source>Mark After Break (MaB):</source>
        <translation>マークアフターブレーク (MaB):</translation>
    </message>
    <message>
        <source>DMX Output Time:</source>
        <translation>DMX出力時間:</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Verbose Level:</source>
        <translation>詳細レベル:</translation>
    </message>
    <message>
        <source>Lock Mode:</source>
        <translation>ロックモード:</translation>
    </message>
    <message>
        <source>Locking Code:</source>
        <translation>ロックコード:</translation>
    </message>
    <message>
        <source>Locking codes do not match</source>
        <translation>ロックコードが一致しません</translation>
    </message>
    <message>
        <source>Locking code should be 4 numbers</source>
        <translation>ロックコードは4桁の数字にしてください</translation>
    </message>
    <message>
        <source>Confirm Code:</source>
        <translation>コードの確認:</translation>
    </message>
    <message>
        <source>Backlight auto off:</source>
        <translation>バックライト自動消灯:</translation>
    </message>
</context>
<context>
    <name>PageAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Qt について</translation>
    </message>
    <message>
        <source>About Libarchive</source>
        <translation>Libarchive について</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Corvane Plannex&lt;/h2&gt;&lt;p&gt;Version %1 (%2), built with Qt %3.&lt;/p&gt;&lt;p&gt;Plannex prepares the profiles of Stramor switches and Relaybox nodes offline and exports them for upload.&lt;/p&gt;&lt;p&gt;Copyright Corvane. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Corvane Plannex&lt;/h2&gt;&lt;p&gt;バージョン %1 (%2)、Qt %3 でビルド。&lt;/p&gt;&lt;p&gt;Plannex は Stramor スイッチと Relaybox ノードのプロファイルをオフラインで作成し、アップロード用に書き出します。&lt;/p&gt;&lt;p&gt;Copyright Corvane. All rights reserved.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program uses libarchive.&lt;/p&gt;&lt;p&gt;Copyright (c) 2003-2018 Tim Kientzle and the libarchive contributors. All rights reserved.&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer in this position and unchanged.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE AUTHOR(S) ``AS IS&apos;&apos; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR(S) BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;p&gt;See &lt;a href=&quot;https://www.libarchive.org&quot;&gt;libarchive.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このプログラムは libarchive を使用しています。&lt;/p&gt;&lt;p&gt;以下のライセンス条文は英語の原文が正文です。&lt;/p&gt;&lt;p&gt;Copyright (c) 2003-2018 Tim Kientzle and the libarchive contributors. All rights reserved.&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer in this position and unchanged.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE AUTHOR(S) ``AS IS&apos;&apos; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR(S) BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;p&gt;詳しくは &lt;a href=&quot;https://www.libarchive.org&quot;&gt;libarchive.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Global Groups</source>
        <translation>グローバルグループ</translation>
    </message>
    <message>
        <source>Global password</source>
        <translation>グローバルパスワード</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Password Settings:</source>
        <translation>パスワード設定:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新しいパスワード:</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>Plannex Settings:</source>
        <translation>Plannex の設定:</translation>
    </message>
    <message>
        <source>Show Universes as hexadecimal numbers.</source>
        <translation>ユニバースを 16 進数で表示する。</translation>
    </message>
    <message>
        <source>Allow sending anonymous user statistics.</source>
        <translation>匿名の利用統計の送信を許可する。</translation>
    </message>
    <message>
        <source>We will store anonymized data about usage of this application.
We will use this data to fix bugs and improve your Corvane experience.

Thank you for enabling this!</source>
        <translation>このアプリケーションの利用について匿名化したデータを保存します。
このデータは不具合の修正と Corvane の使い心地の改善に使います。

有効にしていただきありがとうございます。</translation>
    </message>
</context>
<context>
    <name>PlatformSelector</name>
    <message>
        <source>No help</source>
        <translation>ヘルプなし</translation>
    </message>
</context>
<context>
    <name>PreLoader</name>
    <message>
        <source>Created profile is of type</source>
        <translation>作成したプロファイルの種類</translation>
    </message>
    <message>
        <source>Created profile has FW version</source>
        <translation>作成したプロファイルのファームウェアバージョン</translation>
    </message>
    <message>
        <source>Ratio of used page</source>
        <translation>使用したページの割合</translation>
    </message>
    <message>
        <source>Patching outlet </source>
        <translation>パッチ中のアウトレット </translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Patch settings contains one or more errors...</source>
        <translation>パッチ設定に 1 つ以上のエラーがあります...</translation>
    </message>
    <message>
        <source>Project settings contains one or more errors...</source>
        <translation>プロジェクト設定に 1 つ以上のエラーがあります...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Selected profile contains one or more errors...</source>
        <translation>選択したプロファイルに 1 つ以上のエラーがあります...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>For support contact: </source>
        <translation>サポート窓口: </translation>
    </message>
    <message>
        <source>Error saving Profile</source>
        <translation>プロファイルの保存エラー</translation>
    </message>
    <message>
        <source>There was an error trying to save the profile. Please check if the profile (combination: name + device type) not already exists.</source>
        <translation>プロファイルを保存できませんでした。同じプロファイル (名前と機器の種類の組み合わせ) がすでにないか確認してください。</translation>
    </message>
    <message>
        <source>There was an error trying to save the profile. Please check if the project folder is writable.</source>
        <translation>プロファイルを保存できませんでした。プロジェクトフォルダに書き込めるか確認してください。</translation>
    </message>
    <message>
        <source>There was an error trying to export the profile. Please check its settings.</source>
        <translation>プロファイルを書き出せませんでした。設定を確認してください。</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?

Unsaved profiles will be lost.
Saved profiles will be restored.</source>
        <translation>変更を破棄しますか?

保存していないプロファイルは失われます。
保存済みのプロファイルは元に戻ります。</translation>
    </message>
</context>
<context>
    <name>ProjectDrawer</name>
    <message>
        <source>For support contact: </source>
        <translation>サポート窓口: </translation>
    </message>
    <message>
        <source>Error creating Project</source>
        <translation>プロジェクトの作成エラー</translation>
    </message>
    <message>
        <source>There was an error trying to create the Project. Please try again.
If problems persist please check if you have selected a writeable location.</source>
        <translation>プロジェクトを作成できませんでした。もう一度お試しください。
問題が続く場合は、書き込み可能な場所を選んだか確認してください。</translation>
    </message>
    <message>
        <source>Error opening Project</source>
        <translation>プロジェクトを開くときのエラー</translation>
    </message>
    <message>
        <source>There was an error trying to open the Project. Please try again.
If problems persist please check if you have selected a valid project folder.</source>
        <translation>プロジェクトを開けませんでした。もう一度お試しください。
問題が続く場合は、正しいプロジェクトフォルダを選んだか確認してください。</translation>
    </message>
    <message>
        <source>Error renaming Profile</source>
        <translation>プロファイル名の変更エラー</translation>
    </message>
    <message>
        <source>There was an error trying to rename the profile. Only alphanumeric characters, spaces, dashes and underscores are accepted.</source>
        <translation>プロファイル名を変更できませんでした。英数字、空白、ハイフン、アンダースコアのみ使用できます。</translation>
    </message>
    <message>
        <source>There was an error trying to rename the profile. Please check if the profile (name + device type combination) not already exists.</source>
        <translation>プロファイル名を変更できませんでした。同じプロファイル (名前と機器の種類の組み合わせ) がすでにないか確認してください。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Project folders (*.qorproj)</source>
        <translation>プロジェクトフォルダ (*.qorproj)</translation>
    </message>
    <message>
        <source>Profile files (*.qorprof)</source>
        <translation>プロファイルファイル (*.qorprof)</translation>
    </message>
    <message>
        <source>Add profile to project</source>
        <translation>プロファイルをプロジェクトに追加</translation>
    </message>
    <message>
        <source>Save in this folder</source>
        <translation>このフォルダに保存</translation>
    </message>
    <message>
        <source>Folder name already exists</source>
        <translation>フォルダ名はすでに存在します</translation>
    </message>
    <message>
        <source>You were trying to rename the project for which the folder name already exists.
 Please try something else.</source>
        <translation>すでに存在するフォルダ名にプロジェクト名を変更しようとしました。
 別の名前をお試しください。</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?
Unsaved changes will be discarded and a new Project will be created.</source>
        <translation>変更を破棄しますか?
保存していない変更は破棄され、新しいプロジェクトが作成されます。</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?
Unsaved changes will be discarded and the chosen Project will be opened.</source>
        <translation>変更を破棄しますか?
保存していない変更は破棄され、選んだプロジェクトが開かれます。</translation>
    </message>
    <message>
        <source>Delete profile?</source>
        <translation>プロファイルを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile?</source>
        <translation>本当にプロファイルを削除しますか?</translation>
    </message>
</context>
<context>
    <name>SelectionView</name>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>選択を反転</translation>
    </message>
</context>
<context>
    <name>SoftPatchPopup</name>
    <message>
        <source>DMX Input Backup Merging</source>
        <translation>DMX入力バックアップマージ</translation>
    </message>
    <message>
        <source>Backup Time (ms):</source>
        <translation>バックアップ時間 (ms):</translation>
    </message>
    <message>
        <source>Auto Recover</source>
        <translation>自動復帰</translation>
    </message>
    <message>
        <source>DMX Input Network Backup</source>
        <translation>DMX入力ネットワークバックアップ</translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation>リルート</translation>
    </message>
    <message>
        <source>Input merge mode:</source>
        <translation>入力マージモード:</translation>
    </message>
    <message>
        <source>DMX Input Merge Offset</source>
        <translation>DMX入力マージオフセット</translation>
    </message>
    <message>
        <source>Merge offset channel:</source>
        <translation>マージオフセットチャンネル:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Backup Time (ms): </source>
        <translation>バックアップ時間 (ms): </translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Fixture selection:</source>
        <translation>灯体の選択:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Hide:</source>
        <translation>非表示:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>灯体</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル数</translation>
    </message>
    <message>
        <source>Total offset</source>
        <translation>合計オフセット</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select all from first Fixture</source>
        <translation>最初の灯体からすべて選択</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>選択を反転</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Source 1</source>
        <translation>ソース1</translation>
    </message>
    <message>
        <source>Source 2</source>
        <translation>ソース2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Apply for all fixtures</source>
        <translation>すべての灯体に適用</translation>
    </message>
    <message>
        <source>Retain selection</source>
        <translation>選択を保持</translation>
    </message>
    <message>
        <source>Apply for selection only</source>
        <translation>選択範囲のみに適用</translation>
    </message>
</context>
<context>
    <name>SourceLine</name>
    <message>
        <source>Unable to assign same IP to Source 1 and Source 2, unless universes are different.</source>
        <translation>ユニバースが異なる場合を除き、ソース1とソース2に同じIPを割り当てることはできません。</translation>
    </message>
    <message>
        <source>IP Source %1: </source>
        <translation>IPソース %1: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>無効なIPアドレス</translation>
    </message>
    <message>
        <source>Universe: </source>
        <translation>ユニバース: </translation>
    </message>
    <message>
        <source>Invalid universe.</source>
        <translation>無効なユニバース。</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>&lt;b&gt;DHCP&lt;/b&gt;: when enabled the switch asks a DHCP server for its address.&lt;br/&gt;&lt;b&gt;IP address&lt;/b&gt;: the address at which the web interface of the switch is reached.&lt;br/&gt;&lt;b&gt;Netmask&lt;/b&gt;: the subnet mask of the switch.&lt;br/&gt;&lt;b&gt;Gateway&lt;/b&gt;: the router of the network; leave it blank when the network is not routed.</source>
        <translation>&lt;b&gt;DHCP&lt;/b&gt;: 有効にするとスイッチは DHCP サーバからアドレスを受け取ります。&lt;br/&gt;&lt;b&gt;IP アドレス&lt;/b&gt;: スイッチの Web インターフェースのアドレス。&lt;br/&gt;&lt;b&gt;ネットマスク&lt;/b&gt;: スイッチのサブネットマスク。&lt;br/&gt;&lt;b&gt;ゲートウェイ&lt;/b&gt;: ネットワークのルータ。ルーティングしない場合は空欄にします。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;: the name of the switch.&lt;br/&gt;&lt;b&gt;ID&lt;/b&gt;: a number from 0 to 999 that identifies the switch.&lt;br/&gt;&lt;b&gt;Description&lt;/b&gt;: free text about the switch.</source>
        <translation>&lt;b&gt;名前&lt;/b&gt;: スイッチの名前。&lt;br/&gt;&lt;b&gt;ID&lt;/b&gt;: スイッチを識別する 0 から 999 の番号。&lt;br/&gt;&lt;b&gt;説明&lt;/b&gt;: スイッチについての自由記述。</translation>
    </message>
    <message>
        <source>Choose your firmware version</source>
        <translation>ファームウェアのバージョンを選んでください</translation>
    </message>
    <message>
        <source>The password of the web interface of the switch, blank by default.&lt;br/&gt;Tick &lt;b&gt;Use global password settings&lt;/b&gt; to use the password of the project instead.</source>
        <translation>スイッチの Web インターフェースのパスワード。既定では空です。&lt;br/&gt;代わりにプロジェクトのパスワードを使うには &lt;b&gt;グローバルパスワード設定を使用&lt;/b&gt; にチェックを入れます。</translation>
    </message>
    <message>
        <source>The global password is the same for every switch of the project that uses the global password settings.</source>
        <translation>グローバルパスワードは、グローバルパスワード設定を使うプロジェクト内のすべてのスイッチで共通です。</translation>
    </message>
    <message>
        <source>Sets the brightness of the LEDs on the front of the switch, from off to full.</source>
        <translation>スイッチ前面の LED の明るさを消灯から最大まで設定します。</translation>
    </message>
    <message>
        <source>Groups are network segments (VLANs). The switch has 20 groups besides the ISL group.&lt;br/&gt;There are three kinds of group: &lt;b&gt;ISL&lt;/b&gt; for the links between switches, &lt;b&gt;Management&lt;/b&gt; for the management traffic and the user groups.</source>
        <translation>グループはネットワークセグメント (VLAN) です。スイッチには ISL グループのほかに 20 のグループがあります。&lt;br/&gt;グループには 3 種類あります: スイッチ間リンク用の &lt;b&gt;ISL&lt;/b&gt;、管理トラフィック用の &lt;b&gt;Management&lt;/b&gt;、そしてユーザーグループです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Group name&lt;/b&gt;: the name of the group.&lt;br/&gt;&lt;b&gt;VID&lt;/b&gt;: the 802.1Q VLAN id of the group. When you change it, change it on every switch that uses the group.</source>
        <translation>&lt;b&gt;グループ名&lt;/b&gt;: グループの名前。&lt;br/&gt;&lt;b&gt;VID&lt;/b&gt;: グループの 802.1Q VLAN ID。変更する場合は、そのグループを使うすべてのスイッチで変更してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Group name&lt;/b&gt;: the name of the group.&lt;br/&gt;&lt;b&gt;Tagged management&lt;/b&gt;: whether the management traffic crosses the ISL tagged (VID 1) or untagged.</source>
        <translation>&lt;b&gt;グループ名&lt;/b&gt;: グループの名前。&lt;br/&gt;&lt;b&gt;タグ付き管理&lt;/b&gt;: 管理トラフィックが ISL をタグ付き (VID 1) で通るか、タグなしで通るか。</translation>
    </message>
    <message>
        <source>Manyway aggregates several links between switches; it works on ISL ports only.&lt;br/&gt;The link cost decides which links carry the traffic and how Manyway works together with Loopway redundancy.</source>
        <translation>Manyway はスイッチ間の複数のリンクを束ねます。ISL ポートでのみ動作します。&lt;br/&gt;リンクコストはどのリンクがトラフィックを運ぶか、Manyway が Loopway 冗長とどう連携するかを決めます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooping&lt;/b&gt;: the switch forwards multicast only to the ports that asked for it.&lt;br/&gt;&lt;b&gt;Querier&lt;/b&gt;: the switch asks for multicast memberships; when several queriers exist the one with the lowest IP address wins the election.</source>
        <translation>&lt;b&gt;スヌーピング&lt;/b&gt;: スイッチは要求したポートにだけマルチキャストを転送します。&lt;br/&gt;&lt;b&gt;クエリア&lt;/b&gt;: スイッチがマルチキャストの参加状況を問い合わせます。クエリアが複数ある場合は IP アドレスの最も小さいものが選ばれます。</translation>
    </message>
    <message>
        <source>PTPv2 (precision time protocol). A switch has one PTP setup, so PTP can be enabled in one group only.&lt;br/&gt;&lt;b&gt;Domain&lt;/b&gt;: the PTP domain.&lt;br/&gt;&lt;b&gt;Mode&lt;/b&gt;: E2E (end to end) or P2P (peer to peer).</source>
        <translation>PTPv2 (高精度時刻同期プロトコル)。スイッチの PTP 設定は 1 つなので、PTP は 1 つのグループでしか有効にできません。&lt;br/&gt;&lt;b&gt;ドメイン&lt;/b&gt;: PTP ドメイン。&lt;br/&gt;&lt;b&gt;モード&lt;/b&gt;: E2E (エンドツーエンド) または P2P (ピアツーピア)。</translation>
    </message>
    <message>
        <source>AVB (audio video bridging) is supported from firmware v2.7.0. When it is enabled: PTPv2 is disabled in every group, Manyway is disabled, VID 2 is not permitted, only 100 Mbps or 1 Gbps full-duplex links are used and AVB is active in one group only.</source>
        <translation>AVB (オーディオ・ビデオ・ブリッジング) はファームウェア v2.7.0 以降で対応しています。有効にすると、すべてのグループで PTPv2 が無効になり、Manyway も無効になり、VID 2 は使えず、100 Mbps または 1 Gbps の全二重リンクのみが使われ、AVB は 1 つのグループでのみ有効です。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Legend&lt;/b&gt;: a name for the port.&lt;br/&gt;&lt;b&gt;Speed&lt;/b&gt;: Disabled, Auto (default), 10 or 100 Mbps half or full duplex, 1 Gbps full duplex.&lt;br/&gt;&lt;b&gt;Loopway&lt;/b&gt;: redundancy of the port.&lt;br/&gt;&lt;b&gt;RMON&lt;/b&gt;: statistics of the port.&lt;br/&gt;&lt;b&gt;PoE&lt;/b&gt;: power over Ethernet and its priority.</source>
        <translation>&lt;b&gt;凡例&lt;/b&gt;: ポートの名前。&lt;br/&gt;&lt;b&gt;速度&lt;/b&gt;: 無効、自動 (既定)、10 または 100 Mbps の半二重/全二重、1 Gbps 全二重。&lt;br/&gt;&lt;b&gt;Loopway&lt;/b&gt;: ポートの冗長化。&lt;br/&gt;&lt;b&gt;RMON&lt;/b&gt;: ポートの統計。&lt;br/&gt;&lt;b&gt;PoE&lt;/b&gt;: Power over Ethernet とその優先度。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Management type&lt;/b&gt;: Class or LLDP.&lt;br/&gt;&lt;b&gt;Power budget&lt;/b&gt;: by Consumption or Reserved.</source>
        <translation>&lt;b&gt;管理方式&lt;/b&gt;: Class または LLDP。&lt;br/&gt;&lt;b&gt;電力バジェット&lt;/b&gt;: 消費量または予約。</translation>
    </message>
    <message>
        <source>Unknown flooding forwards multicast traffic that no port registered for to every port.</source>
        <translation>Unknown flooding は、どのポートも登録していないマルチキャストトラフィックをすべてのポートに転送します。</translation>
    </message>
    <message>
        <source>SNMP lets a monitoring system read the switch; RMON is switched per port in the port table.</source>
        <translation>SNMP により監視システムがスイッチを読み取れます。RMON はポート表でポートごとに切り替えます。</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Warning: </source>
        <translation>警告: </translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>エラー: </translation>
    </message>
</context>
<context>
    <name>UpdateDetailsDialog</name>
    <message>
        <source>Update Details</source>
        <translation>更新の詳細</translation>
    </message>
    <message>
        <source>The following update was found. Do you want to update?

Unsaved changes will be lost.</source>
        <translation>次の更新が見つかりました。更新しますか?

保存していない変更は失われます。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>UuidSource</name>
    <message>
        <source>A random identifier of this installation.</source>
        <translation>このインストールのランダムな識別子。</translation>
    </message>
</context>
<context>
    <name>VrkStyles</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Qt&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This program uses Qt version %1 under the terms of the GNU Lesser General Public License version 3.&lt;/p&gt;&lt;p&gt;Qt is a C++ toolkit for cross-platform application development. Qt is available under commercial and open source licences; see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;The following Qt modules are available under the GNU General Public License only and are not used by this program: Qt Charts, Qt Data Visualization, Qt Virtual Keyboard, Qt Quick 3D, Qt Lottie Animation, Qt Network Authorization, Qt Quick WebGL and Qt Wayland Compositor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt について&lt;/b&gt;&lt;/p&gt;&lt;p&gt;このプログラムは GNU Lesser General Public License バージョン 3 の条件のもとで Qt バージョン %1 を使用しています。&lt;/p&gt;&lt;p&gt;Qt はクロスプラットフォームのアプリケーション開発のための C++ ツールキットです。Qt は商用ライセンスとオープンソースライセンスで提供されています。Qt のライセンスの概要は &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; をご覧ください。&lt;/p&gt;&lt;p&gt;次の Qt モジュールは GNU General Public License のもとでのみ提供され、このプログラムでは使用していません: Qt Charts、Qt Data Visualization、Qt Virtual Keyboard、Qt Quick 3D、Qt Lottie Animation、Qt Network Authorization、Qt Quick WebGL、Qt Wayland Compositor。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to the Corvane Plannex</source>
        <translation>Corvane Plannex へようこそ</translation>
    </message>
    <message>
        <source>Please use the buttons below to start/continue a project</source>
        <translation>下のボタンでプロジェクトを開始または続行してください</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>更新の確認(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>送信(&amp;S)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>No updates available currently.
</source>
        <translation>現在利用できる更新はありません。
</translation>
    </message>
    <message>
        <source>Could not check for updates.

Please check your internet connection and verify your installation.
Please run the CorvaneUpdater tool manually.</source>
        <translation>更新を確認できませんでした。

インターネット接続とインストールを確認してください。
CorvaneUpdater ツールを手動で実行してください。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes and close the application?</source>
        <translation>変更を破棄してアプリケーションを閉じますか?</translation>
    </message>
    <message>
        <source>Gathering statistics allowed</source>
        <translation>統計の収集を許可</translation>
    </message>
    <message>
        <source>Debug.</source>
        <translation>デバッグ。</translation>
    </message>
    <message>
        <source>Plannex: Loading...</source>
        <translation>Plannex: 読み込み中...</translation>
    </message>
</context>
</TS>
