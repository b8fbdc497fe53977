<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ArtNetGeneratorWidget</name>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>すべて無効</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>ユニバース</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>交互</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>フル</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>ArtNetLogModel</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>送信元</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>ArtNetLogWidget</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseItem</name>
    <message>
        <source>%1 :: universe %2</source>
        <translation>%1 :: ユニバース %2</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseModel</name>
    <message>
        <source>Source</source>
        <translation>送信元</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>ユニバース</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>
Packet count: </source>
        <translation>
パケット数: </translation>
    </message>
    <message>
        <source>Universe 0x%1 (%2)</source>
        <translation>ユニバース 0x%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>recovered</source>
        <translation>復旧</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseWidget</name>
    <message>
        <source>ArtNet Universes (%1)</source>
        <translation>ArtNet ユニバース (%1)</translation>
    </message>
    <message>
        <source>%1 :: universe %2</source>
        <translation>%1 :: ユニバース %2</translation>
    </message>
    <message>
        <source>View DMX</source>
        <translation>DMX を表示</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Reset counters</source>
        <translation>カウンターをリセット</translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Please provide the password of the following device:</source>
        <translation>次の機器のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>機器:</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Remember password for other devices</source>
        <translation>他の機器にもこのパスワードを記憶する</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>認証が必要です</translation>
    </message>
</context>
<context>
    <name>CentralTabWidgetClass</name>
    <message>
        <source>Fixture Plan</source>
        <translation>灯体プラン</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Command:</source>
        <translation>コマンド:</translation>
    </message>
</context>
<context>
    <name>DeviceWebLogin</name>
    <message>
        <source>Device password</source>
        <translation>機器のパスワード</translation>
    </message>
    <message>
        <source>The password could not be stored in the system&apos;s credential store.
It is kept only in this window until the program ends.</source>
        <translation>パスワードをシステムの資格情報ストアに保存できませんでした。
プログラムの終了まで、このウィンドウでのみ保持されます。</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was sent</source>
        <translation>%1 は通常のファイルではありません。何も送信されませんでした</translation>
    </message>
    <message>
        <source>%1 is empty; nothing was sent</source>
        <translation>%1 は空です。何も送信されませんでした</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; nothing was sent</source>
        <translation>%1 は %2 MiB を超えています。何も送信されませんでした</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>EthStramorTest</name>
    <message>
        <source>Are all port link LEDs green?</source>
        <translation>すべてのポートのリンクLEDが緑色ですか？</translation>
    </message>
    <message>
        <source>Are all port link LEDs orange?</source>
        <translation>すべてのポートのリンクLEDがオレンジ色ですか？</translation>
    </message>
    <message>
        <source>Are all port Loopway LEDs blue?</source>
        <translation>すべてのポートのLoopway LEDが青色ですか？</translation>
    </message>
    <message>
        <source>Are all port PoE LEDs orange?</source>
        <translation>すべてのポートのPoE LEDがオレンジ色ですか？</translation>
    </message>
    <message>
        <source>Are all port LEDs off?</source>
        <translation>すべてのポートLEDが消灯していますか？</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs green?</source>
        <translation>すべてのポートのリンク、グループ、ステータスLEDが緑色ですか？</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs red? (except the power LED)</source>
        <translation>すべてのポートのリンク、グループ、ステータスLEDが赤色ですか？（電源LEDを除く）</translation>
    </message>
    <message>
        <source>Are all port group LEDs blue?</source>
        <translation>すべてのポートのグループLEDが青色ですか？</translation>
    </message>
    <message>
        <source>Are all port LEDs off? (Except power and status should be green)</source>
        <translation>すべてのポートLEDが消灯していますか？（電源とステータスは緑のはずです）</translation>
    </message>
    <message>
        <source>RPSU TEST</source>
        <translation>RPSUテスト</translation>
    </message>
    <message>
        <source>connect both RPSU connections for PoE and PSU</source>
        <translation>PoEと電源の両方のRPSU接続をつないでください</translation>
    </message>
    <message>
        <source>Disconnect Mains</source>
        <translation>主電源を外してください</translation>
    </message>
    <message>
        <source>FAN TEST</source>
        <translation>ファンテスト</translation>
    </message>
    <message>
        <source>Are both fans running?</source>
        <translation>両方のファンが回っていますか？</translation>
    </message>
    <message>
        <source>RESET TEST</source>
        <translation>リセットテスト</translation>
    </message>
    <message>
        <source>Push the RESET button</source>
        <translation>RESETボタンを押してください</translation>
    </message>
    <message>
        <source>PORT TEST</source>
        <translation>ポートテスト</translation>
    </message>
    <message>
        <source>Make sure all ports are connected!</source>
        <translation>すべてのポートが接続されていることを確認してください！</translation>
    </message>
    <message>
        <source>I2C test</source>
        <translation>I2Cテスト</translation>
    </message>
    <message>
        <source>Is the I2C LED On?</source>
        <translation>I2C LEDは点灯していますか？</translation>
    </message>
</context>
<context>
    <name>EthStramorTestV2</name>
    <message>
        <source>Are all port link, group and status LEDs green?</source>
        <translation>すべてのポートのリンク、グループ、ステータスLEDが緑色ですか？</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs red? (except the power LED)</source>
        <translation>すべてのポートのリンク、グループ、ステータスLEDが赤色ですか？（電源LEDを除く）</translation>
    </message>
    <message>
        <source>Are all port group LEDs blue?</source>
        <translation>すべてのポートのグループLEDが青色ですか？</translation>
    </message>
    <message>
        <source>Are all port LEDs off? (Except power and status should be green)</source>
        <translation>すべてのポートLEDが消灯していますか？（電源とステータスは緑のはずです）</translation>
    </message>
    <message>
        <source>Test redundant PSU connections</source>
        <translation>冗長電源の接続をテストしてください</translation>
    </message>
    <message>
        <source>BUTTON TEST</source>
        <translation>ボタンテスト</translation>
    </message>
    <message>
        <source>Push the Mode button</source>
        <translation>モードボタンを押してください</translation>
    </message>
    <message>
        <source>PORT TEST</source>
        <translation>ポートテスト</translation>
    </message>
    <message>
        <source>Make sure all ports are connected!</source>
        <translation>すべてのポートが接続されていることを確認してください！</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>Unarchive file</source>
        <translation>アーカイブの展開</translation>
    </message>
    <message>
        <source>Archieve does not exist %1</source>
        <translation>アーカイブが存在しません: %1</translation>
    </message>
</context>
<context>
    <name>GeneratorControlPanel</name>
    <message>
        <source>Page:</source>
        <translation>ページ:</translation>
    </message>
    <message>
        <source>Clear ALL</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>GeneratorControlWidget</name>
    <message>
        <source>Add generator</source>
        <translation>ジェネレーターを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>コントロールパネル</translation>
    </message>
</context>
<context>
    <name>GeneratorData</name>
    <message>
        <source>Ramp</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>交互</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>サイン</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>オン/オフ</translation>
    </message>
</context>
<context>
    <name>GeneratorTableModel</name>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation>ジェネレーター %1</translation>
    </message>
</context>
<context>
    <name>GlobalVar</name>
    <message>
        <source>Tessara Project (*.tpj)</source>
        <translation>Tessara プロジェクト (*.tpj)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>This will clear your complete project</source>
        <translation>プロジェクト全体が消去されます</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>The project archive %1 could not be read.
The current project was kept.</source>
        <translation>プロジェクトアーカイブ %1 を読み込めませんでした。
現在のプロジェクトはそのまま残っています。</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>プロジェクトを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>RDM log path not defined</source>
        <translation>RDM ログの保存先が設定されていません</translation>
    </message>
    <message>
        <source>These files of the project could not be read and were left out:
%1</source>
        <translation>プロジェクトの次のファイルは読み込めなかったため、除外されました:
%1</translation>
    </message>
</context>
<context>
    <name>KestrixTestBase</name>
    <message>
        <source>Push the input button once.</source>
        <translation>入力ボタンを1回押してください。</translation>
    </message>
    <message>
        <source>Push all 12 buttons once.</source>
        <translation>12個のボタンをすべて1回ずつ押してください。</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>RDM UID</source>
        <translation>RDM UID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>クイック</translation>
    </message>
    <message>
        <source>Kestrix firmware upgrade</source>
        <translation>Kestrix ファームウェアのアップグレード</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>LED test</source>
        <translation>LED テスト</translation>
    </message>
    <message>
        <source>Are all port LEDs, %1?</source>
        <translation>すべてのポートの LED が%1ですか?</translation>
    </message>
    <message>
        <source>Button test</source>
        <translation>ボタンテスト</translation>
    </message>
</context>
<context>
    <name>KestrixUpgradeWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>UID:</source>
        <translation>UID:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Removed %1 from selected list</source>
        <translation>%1 を選択リストから削除しました</translation>
    </message>
    <message>
        <source>Select firmware image</source>
        <translation>ファームウェアイメージを選択</translation>
    </message>
    <message>
        <source>Firmware Files (*.bin)</source>
        <translation>ファームウェアファイル (*.bin)</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>Invalid file size %1</source>
        <translation>無効なファイルサイズ %1</translation>
    </message>
    <message>
        <source>Invalid firmware label %1</source>
        <translation>無効なファームウェアラベル %1</translation>
    </message>
    <message>
        <source>No splitter to upgrade</source>
        <translation>アップグレードするスプリッターがありません</translation>
    </message>
    <message>
        <source>Incorrect modelId expected %1 vs %2</source>
        <translation>modelId が不正です: 期待値 %1、実際 %2</translation>
    </message>
    <message>
        <source>Equal software version %1</source>
        <translation>同じソフトウェアバージョン %1</translation>
    </message>
    <message>
        <source>Incorrect file match file:%1, header:%2, firmw:%3, crc:%4</source>
        <translation>ファイルの不一致 ファイル:%1、ヘッダー:%2、ファーム:%3、crc:%4</translation>
    </message>
    <message>
        <source>Ver. %1</source>
        <translation>Ver. %1</translation>
    </message>
    <message>
        <source>Send start upgrade procedure</source>
        <translation>アップグレード開始手順を送信</translation>
    </message>
    <message>
        <source>start data timer %1 ms</source>
        <translation>データタイマー開始 %1 ms</translation>
    </message>
    <message>
        <source>Send data block: %1, %2 bytes</source>
        <translation>データブロック送信: %1、%2 バイト</translation>
    </message>
    <message>
        <source>Send upgrade CRC</source>
        <translation>アップグレード CRC を送信</translation>
    </message>
    <message>
        <source>Send upgrade apply</source>
        <translation>アップグレード適用を送信</translation>
    </message>
    <message>
        <source>Upgrade Finished</source>
        <translation>アップグレード完了</translation>
    </message>
    <message>
        <source>%1 NOT correctly upgraded</source>
        <translation>%1 は正しくアップグレードされていません</translation>
    </message>
    <message>
        <source>ERROR: Upgrade timed out</source>
        <translation>エラー: アップグレードがタイムアウトしました</translation>
    </message>
    <message>
        <source>Start Procedure Ack received timeOut %1</source>
        <translation>開始手順の ACK を受信 タイムアウト %1</translation>
    </message>
    <message>
        <source>Data time out set to RDM interval to avoid async packets %1 ms</source>
        <translation>非同期パケットを避けるためデータタイムアウトを RDM 間隔に設定 %1 ms</translation>
    </message>
    <message>
        <source>Upgrade Data Ack received %1/%2</source>
        <translation>データの ACK を受信 %1/%2</translation>
    </message>
    <message>
        <source>CRC Ack received state: %1 of %2</source>
        <translation>CRC の ACK を受信 状態: %1 (%2)</translation>
    </message>
    <message>
        <source>checksum not OK %1 of %2</source>
        <translation>チェックサム不正 %1 (%2)</translation>
    </message>
    <message>
        <source>CRC Ack received state: %1</source>
        <translation>CRC の ACK を受信 状態: %1</translation>
    </message>
    <message>
        <source>checksum not OK %1</source>
        <translation>チェックサム不正 %1</translation>
    </message>
    <message>
        <source>Upgrade Apply Ack received</source>
        <translation>適用の ACK を受信</translation>
    </message>
    <message>
        <source>%1 did not ACK and is removed from upgrage</source>
        <translation>%1 が ACK を返さなかったためアップグレードから除外しました</translation>
    </message>
</context>
<context>
    <name>LampDeviceControlWidget</name>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>ビーム</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Lock all channels</source>
        <translation>すべてのチャンネルをロック</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>解放</translation>
    </message>
    <message>
        <source>Release all channels</source>
        <translation>すべてのチャンネルを解放</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Force locking</source>
        <translation>強制ロック</translation>
    </message>
    <message>
        <source>Some channels are locked by another TessaraMonitor</source>
        <translation>一部のチャンネルは別の TessaraMonitor によってロックされています</translation>
    </message>
    <message>
        <source>Do you want use force locking?</source>
        <translation>強制ロックを使用しますか?</translation>
    </message>
</context>
<context>
    <name>LampLibraryDialog</name>
    <message>
        <source>Lamp Directory details:</source>
        <translation>ランプライブラリのフォルダー:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Online version:</source>
        <translation>オンライン版:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>最新バージョン:</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>最終確認:</translation>
    </message>
    <message>
        <source>Set directory</source>
        <translation>フォルダーを設定</translation>
    </message>
    <message>
        <source>Use another directory containing a Lamp library</source>
        <translation>ランプライブラリを含む別のフォルダーを使用します</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Check online for updated versions of the Lamp library</source>
        <translation>ランプライブラリの新しいバージョンをオンラインで確認します</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Close this dialog menu</source>
        <translation>このダイアログを閉じます</translation>
    </message>
    <message>
        <source>no directory has been set</source>
        <translation>フォルダーが設定されていません</translation>
    </message>
    <message>
        <source>no valid Lamp Library found!</source>
        <translation>有効なランプライブラリが見つかりません!</translation>
    </message>
    <message>
        <source>Download and install the this version.</source>
        <translation>このバージョンをダウンロードしてインストールします。</translation>
    </message>
    <message>
        <source>Re-install</source>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>Specify a directory first</source>
        <translation>先にフォルダーを指定してください</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>解析中...</translation>
    </message>
    <message>
        <source>Select Lamp Library Directory</source>
        <translation>ランプライブラリのフォルダーを選択</translation>
    </message>
    <message>
        <source>Reloaded Lamp Library</source>
        <translation>ランプライブラリを再読み込みしました</translation>
    </message>
    <message>
        <source>Succesfully reloaded the Lamp library.</source>
        <translation>ランプライブラリを再読み込みしました。</translation>
    </message>
    <message>
        <source>Reloading Failed</source>
        <translation>再読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Failed to reload the Lamp library!</source>
        <translation>ランプライブラリを再読み込みできませんでした!</translation>
    </message>
</context>
<context>
    <name>LoopwayEngine</name>
    <message>
        <source>LoopwayEngine protocol</source>
        <translation>LoopwayEngine プロトコル</translation>
    </message>
    <message>
        <source>The LoopwayEngine was not able to bind to port %1.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>LoopwayEngine はポート %1 にバインドできませんでした。
このポートを使用している他のアプリケーションがないか確認してください。
ファイアウォールでブロックされている可能性もあります。</translation>
    </message>
</context>
<context>
    <name>MainWindowImpl</name>
    <message>
        <source>TessaraMonitor (v%1)</source>
        <translation>TessaraMonitor (v%1)</translation>
    </message>
    <message>
        <source>Click here to switch to night style</source>
        <translation>ここをクリックしてナイトスタイルに切り替え</translation>
    </message>
    <message>
        <source>Click here to switch to day style</source>
        <translation>ここをクリックしてデイスタイルに切り替え</translation>
    </message>
    <message>
        <source>The %1 was not able to bind to port %2.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>%1 はポート %2 にバインドできませんでした。
このポートを使用している他のアプリケーションがないか確認してください。
ファイアウォールでブロックされている可能性もあります。</translation>
    </message>
    <message>
        <source>ArtNetEngine protocol</source>
        <translation>ArtNetEngine プロトコル</translation>
    </message>
    <message>
        <source>UDPMsgEngine protocol</source>
        <translation>UDPMsgEngine プロトコル</translation>
    </message>
    <message>
        <source>TessaraEngine protocol</source>
        <translation>TessaraEngine プロトコル</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>ネットワークインターフェイス</translation>
    </message>
    <message>
        <source>No network interface is set up: start without -nohost to choose one.</source>
        <translation>ネットワークインターフェイスが設定されていません。-nohost を付けずに起動して選択してください。</translation>
    </message>
    <message>
        <source>The network address %1 is not on this computer: start without -nohost to choose an interface.</source>
        <translation>ネットワークアドレス %1 はこのコンピューターにありません。-nohost を付けずに起動してインターフェイスを選択してください。</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>新規プロジェクト(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>プロジェクトを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>プロジェクトを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>名前を付けてプロジェクトを保存...</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>About &amp;TessaraMonitor</source>
        <translation>TessaraMonitor について(&amp;T)</translation>
    </message>
    <message>
        <source>Reset Pellion</source>
        <translation>Pellion をリセット</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>File toolbar</source>
        <translation>ファイル ツールバー</translation>
    </message>
    <message>
        <source>Window toolbar</source>
        <translation>ウィンドウ ツールバー</translation>
    </message>
    <message>
        <source>Project toolbar</source>
        <translation>プロジェクト ツールバー</translation>
    </message>
    <message>
        <source>Project: &lt;b&gt;%1&lt;/b&gt; (%2)</source>
        <translation>プロジェクト: &lt;b&gt;%1&lt;/b&gt; (%2)</translation>
    </message>
    <message>
        <source>ArtNet Log</source>
        <translation>ArtNet ログ</translation>
    </message>
    <message>
        <source>Network Devices</source>
        <translation>ネットワーク機器</translation>
    </message>
    <message>
        <source>Network Statistics</source>
        <translation>ネットワーク統計</translation>
    </message>
    <message>
        <source>Do you want to save changes before quiting TessaraMonitor</source>
        <translation>TessaraMonitor を終了する前に変更を保存しますか?</translation>
    </message>
    <message>
        <source>ArtNet Universes</source>
        <translation>ArtNet ユニバース</translation>
    </message>
    <message>
        <source>TestLab</source>
        <translation>TestLab</translation>
    </message>
    <message>
        <source>DMX Generator</source>
        <translation>DMX ジェネレーター</translation>
    </message>
    <message>
        <source>Lamp Library Manager</source>
        <translation>ランプライブラリマネージャー</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>Lamp library</source>
        <translation>灯体ライブラリ</translation>
    </message>
    <message>
        <source>DMX conflict check</source>
        <translation>DMX 競合チェック</translation>
    </message>
    <message>
        <source>RDM DMX Conflict checker</source>
        <translation>RDM DMX 競合チェッカー</translation>
    </message>
    <message>
        <source>RDM Devices</source>
        <translation>RDMデバイス</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>&amp;Rdm</source>
        <translation>&amp;RDM</translation>
    </message>
    <message>
        <source>RDM error log</source>
        <translation>RDMエラーログ</translation>
    </message>
    <message>
        <source>RDM sensors</source>
        <translation>RDMセンサー</translation>
    </message>
    <message>
        <source>Load custom PIDs</source>
        <translation>カスタムPIDを読み込む</translation>
    </message>
</context>
<context>
    <name>NetworkDevice</name>
    <message>
        <source>Network device</source>
        <translation>ネットワーク機器</translation>
    </message>
    <message>
        <source>Upgrade firmware to use V2 functionality</source>
        <translation>V2 の機能を使うにはファームウェアを更新してください</translation>
    </message>
</context>
<context>
    <name>NetworkDeviceData</name>
    <message>
        <source>Node</source>
        <translation>ノード</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>メディアサーバー</translation>
    </message>
    <message>
        <source>Routing device</source>
        <translation>ルーティング機器</translation>
    </message>
    <message>
        <source>Backup device</source>
        <translation>バックアップ機器</translation>
    </message>
    <message>
        <source>Configuration tool</source>
        <translation>設定ツール</translation>
    </message>
    <message>
        <source>Visualiser / monitor</source>
        <translation>ビジュアライザー / モニター</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>discovered</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>recovered</source>
        <translation>復帰</translation>
    </message>
</context>
<context>
    <name>NetworkPeer</name>
    <message>
        <source>Reset device</source>
        <translation>機器をリセット</translation>
    </message>
    <message>
        <source>Bandwith monitor</source>
        <translation>帯域幅モニター</translation>
    </message>
    <message>
        <source>List Profiles</source>
        <translation>プロファイル一覧</translation>
    </message>
</context>
<context>
    <name>NetworkStat</name>
    <message>
        <source>ArtNet</source>
        <translation>ArtNet</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>現在:</translation>
    </message>
    <message>
        <source>Peak:</source>
        <translation>ピーク:</translation>
    </message>
    <message>
        <source>Packet count:</source>
        <translation>パケット数:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Network speed</source>
        <translation>ネットワーク速度</translation>
    </message>
    <message>
        <source>10Mbps</source>
        <translation>10Mbps</translation>
    </message>
    <message>
        <source>100Mbps</source>
        <translation>100Mbps</translation>
    </message>
    <message>
        <source>1Gbps</source>
        <translation>1Gbps</translation>
    </message>
</context>
<context>
    <name>NodeProfileList</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Error: Got no reply from device.
Please try again</source>
        <translation>エラー: 機器から応答がありません。
もう一度お試しください</translation>
    </message>
    <message>
        <source>Select a profile</source>
        <translation>プロファイルを選択</translation>
    </message>
    <message>
        <source>Profiles (*.prf)</source>
        <translation>プロファイル (*.prf)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>ファイル %1 を開けませんでした</translation>
    </message>
    <message>
        <source>Uploading firmware.
Please wait, this may take a while.</source>
        <translation>ファームウェアを送信しています。
しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Updating firmware.
This may take up to 3 minutes.</source>
        <translation>ファームウェアを更新しています。
最大 3 分かかることがあります。</translation>
    </message>
</context>
<context>
    <name>PellionReset</name>
    <message>
        <source>Reset Pellion...</source>
        <translation>Pellion のリセット...</translation>
    </message>
    <message>
        <source>Keep IP settings</source>
        <translation>IP 設定を保持</translation>
    </message>
    <message>
        <source>Keep profiles</source>
        <translation>プロファイルを保持</translation>
    </message>
    <message>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Pellion Reset protocol</source>
        <translation>Pellion リセットプロトコル</translation>
    </message>
    <message>
        <source>The Pellion reset was not able to bind to port %1.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>Pellion リセットはポート %1 にバインドできませんでした。
このポートを使用している他のアプリケーションがないか確認してください。
ファイアウォールでブロックされている可能性もあります。</translation>
    </message>
    <message>
        <source>Are you sure you like to reset ALL Pellion devices?</source>
        <translation>本当にすべての Pellion 機器をリセットしますか？</translation>
    </message>
    <message>
        <source>Are you sure you like to reset the Pellion?</source>
        <translation>本当にこの Pellion をリセットしますか？</translation>
    </message>
    <message>
        <source>Reset Pellion</source>
        <translation>Pellion のリセット</translation>
    </message>
    <message>
        <source>Invalid MAC address entered</source>
        <translation>入力された MAC アドレスが無効です</translation>
    </message>
</context>
<context>
    <name>PrefTabDmxView1</name>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>DMX View is dockable</source>
        <translation>DMX ビューをドッキング可能にする</translation>
    </message>
    <message>
        <source>Shows values of a channel as bar graph</source>
        <translation>チャンネル値を棒グラフで表示します</translation>
    </message>
    <message>
        <source>Show bars</source>
        <translation>バーを表示</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>整列:</translation>
    </message>
    <message>
        <source>Number of channels to align the view</source>
        <translation>ビューを揃えるチャンネル数</translation>
    </message>
    <message>
        <source>Shows channel function when patched to a device</source>
        <translation>機器にパッチされているとき、チャンネルの機能を表示します</translation>
    </message>
    <message>
        <source>Show channel function</source>
        <translation>チャンネル機能を表示</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>オフセット:</translation>
    </message>
    <message>
        <source>Number of channel offset to start the alignement</source>
        <translation>整列を始めるチャンネルのオフセット</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Background colour of complete view</source>
        <translation>ビュー全体の背景色</translation>
    </message>
    <message>
        <source>Flicker background:</source>
        <translation>フリッカー背景:</translation>
    </message>
    <message>
        <source>Background colour for a channel that changed compared to its captured flicker value</source>
        <translation>取り込んだフリッカー値から変化したチャンネルの背景色</translation>
    </message>
    <message>
        <source>Channel text:</source>
        <translation>チャンネル文字:</translation>
    </message>
    <message>
        <source>Colour of the channel text</source>
        <translation>チャンネル文字の色</translation>
    </message>
    <message>
        <source>Alternate colour of a patched  channel</source>
        <translation>パッチ済みチャンネルの交互色</translation>
    </message>
    <message>
        <source>Colour of an unpatched channel</source>
        <translation>未パッチのチャンネルの色</translation>
    </message>
    <message>
        <source>Flicker over:</source>
        <translation>フリッカー上回り:</translation>
    </message>
    <message>
        <source>Colour for channel values that go above the captured flicker value</source>
        <translation>取り込んだフリッカー値を上回ったチャンネル値の色</translation>
    </message>
    <message>
        <source>Channel bar:</source>
        <translation>チャンネルバー:</translation>
    </message>
    <message>
        <source>Colour of the channel bar graph in normal mode</source>
        <translation>通常モードでのチャンネル棒グラフの色</translation>
    </message>
    <message>
        <source>Flicker below:</source>
        <translation>フリッカー下回り:</translation>
    </message>
    <message>
        <source>Colour for channel values that go below the captured flicker value</source>
        <translation>取り込んだフリッカー値を下回ったチャンネル値の色</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>カラーモード:</translation>
    </message>
    <message>
        <source>Colour of the channel value / bar in color mode</source>
        <translation>カラーモードでのチャンネル値 / バーの色</translation>
    </message>
    <message>
        <source>Flicker equal:</source>
        <translation>フリッカー同値:</translation>
    </message>
    <message>
        <source>Colour for channels that altered during flicker test but are back equal to captured flicker value</source>
        <translation>フリッカーテスト中に変化し、取り込んだフリッカー値に戻ったチャンネルの色</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Sets the refresh frame rate of the view synced to ArtNet data</source>
        <translation>ビューの更新レートを ArtNet データに同期させます</translation>
    </message>
    <message>
        <source>In sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Sets the refresh frame rate of the view</source>
        <translation>ビューの更新レートを設定します</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable OpenGL rendering on the DMX view window. Only applies on new windows or after clearing the universe list.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DMX ビューのウィンドウで OpenGL 描画を有効にします。新しいウィンドウ、またはユニバース一覧を消去した後にのみ適用されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
</context>
<context>
    <name>PrefTabEnvironment1</name>
    <message>
        <source>Active widgets</source>
        <translation>有効なパネル</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音響</translation>
    </message>
    <message>
        <source>ArtNet universes</source>
        <translation>ArtNet ユニバース</translation>
    </message>
    <message>
        <source>Network devices</source>
        <translation>ネットワーク機器</translation>
    </message>
    <message>
        <source>ArtNet log</source>
        <translation>ArtNet ログ</translation>
    </message>
    <message>
        <source>ArtNet statistics</source>
        <translation>ArtNet 統計</translation>
    </message>
    <message>
        <source>DMX generator</source>
        <translation>DMX ジェネレーター</translation>
    </message>
    <message>
        <source>RDM devices</source>
        <translation>RDM 機器</translation>
    </message>
    <message>
        <source>Lamp patch</source>
        <translation>灯体パッチ</translation>
    </message>
    <message>
        <source>Lamp library</source>
        <translation>灯体ライブラリ</translation>
    </message>
    <message>
        <source>Language / style</source>
        <translation>言語 / スタイル</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Select interface language</source>
        <translation>表示言語を選択</translation>
    </message>
    <message>
        <source>Load night style at startup</source>
        <translation>起動時にナイトスタイルを読み込む</translation>
    </message>
    <message>
        <source>Default style:</source>
        <translation>既定のスタイル:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>デイ</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>ナイト</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Restart application in order to activate language change</source>
        <translation>言語の変更を反映するにはアプリケーションを再起動してください</translation>
    </message>
</context>
<context>
    <name>PrefTabEnvironment2</name>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Auto load last used project at startup</source>
        <translation>起動時に前回のプロジェクトを自動で開く</translation>
    </message>
    <message>
        <source>Auto save project on exit</source>
        <translation>終了時にプロジェクトを自動保存</translation>
    </message>
    <message>
        <source>Don&apos;t ask to save project on exit</source>
        <translation>終了時にプロジェクトの保存を確認しない</translation>
    </message>
</context>
<context>
    <name>PrefTabGeneralProjInfo</name>
    <message>
        <source>Project name:</source>
        <translation>プロジェクト名:</translation>
    </message>
    <message>
        <source>Creator:</source>
        <translation>作成者:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>電話:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>メモ:</translation>
    </message>
</context>
<context>
    <name>PrefTabMail1</name>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Smtp server:</source>
        <translation>SMTP サーバー:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>セキュリティ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>Sender email:</source>
        <translation>送信者アドレス:</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>認証が必要</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>方式:</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Test Mailing</source>
        <translation>テスト送信</translation>
    </message>
    <message>
        <source>Failed to connect to host! Try changing the security setting.</source>
        <translation>ホストに接続できませんでした。セキュリティ設定を変更してみてください。</translation>
    </message>
    <message>
        <source>Succesfully to connect to host.</source>
        <translation>ホストに接続しました。</translation>
    </message>
    <message>
        <source>Failed to login! Try changing the authentication method.</source>
        <translation>ログインできませんでした。認証方式を変更してみてください。</translation>
    </message>
    <message>
        <source>Succesfully authenticated.</source>
        <translation>認証に成功しました。</translation>
    </message>
    <message>
        <source>Succesfully sent the test email.</source>
        <translation>テストメールを送信しました。</translation>
    </message>
    <message>
        <source>Failed to send mail! Please check your authentication settings.</source>
        <translation>メールを送信できませんでした。認証設定を確認してください。</translation>
    </message>
    <message>
        <source>Trying to send an test email to: </source>
        <translation>テストメールの送信先: </translation>
    </message>
    <message>
        <source>Timeout will be in 30seconds</source>
        <translation>タイムアウトは 30 秒です</translation>
    </message>
    <message>
        <source>Authentication needs an encrypted connection: choose SSL/TLS or STARTTLS as security.</source>
        <translation>認証には暗号化された接続が必要です。セキュリティに SSL/TLS または STARTTLS を選んでください。</translation>
    </message>
    <message>
        <source>Mail password</source>
        <translation>メールのパスワード</translation>
    </message>
    <message>
        <source>The mail password could not be stored in the system&apos;s credential store.
It is kept only until the program ends.</source>
        <translation>メールのパスワードをシステムの資格情報ストアに保存できませんでした。
パスワードはプログラムの終了まで保持されます。</translation>
    </message>
</context>
<context>
    <name>PrefTabRdm1</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Enable RDM traffic when application starts</source>
        <translation>アプリケーションの起動時に RDM 通信を有効にします</translation>
    </message>
    <message>
        <source>Enable RDM at startup</source>
        <translation>起動時に RDM を有効化</translation>
    </message>
    <message>
        <source>Responders that do not reply with correct Destination UID will be accepted.</source>
        <translation>正しい宛先 UID で応答しないレスポンダーも受け付けます。</translation>
    </message>
    <message>
        <source>Don&apos;t check for correct DUID</source>
        <translation>DUID を確認しない</translation>
    </message>
    <message>
        <source>Ask Table Of rdm Devices when node is discovered</source>
        <translation>ノードの検出時に RDM 機器テーブル (TOD) を要求します</translation>
    </message>
    <message>
        <source>Get TOD at node discovery</source>
        <translation>ノード検出時に TOD を取得</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Automaticaly get default RDM info at device discovery&lt;br /&gt;(Manufacturer label, model description, software version label, dmx personalities)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;機器の検出時に RDM の基本情報を自動で取得します&lt;br /&gt;(メーカー名、モデルの説明、ソフトウェアバージョン、DMX パーソナリティ)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto get default info</source>
        <translation>基本情報を自動取得</translation>
    </message>
    <message>
        <source>Keep alive mode</source>
        <translation>キープアライブ方式</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>ステータスメッセージ</translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation>キューメッセージ</translation>
    </message>
</context>
<context>
    <name>PrefTabRdm2</name>
    <message>
        <source>DMX/RDM timing</source>
        <translation>DMX/RDM タイミング</translation>
    </message>
    <message>
        <source>Timeout in ms between each RDM packet on a DMX/RDM outlet</source>
        <translation>DMX/RDM 出力で RDM パケットの間に空ける時間 (ms)</translation>
    </message>
    <message>
        <source>Outlet traffic interval</source>
        <translation>出力の送信間隔</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Keep alive</source>
        <translation>キープアライブ</translation>
    </message>
    <message>
        <source>Time interval between RDM devices to poll online status</source>
        <translation>RDM 機器のオンライン状態を問い合わせる間隔</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
</context>
<context>
    <name>PrefTabRdm3</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Auto log devices after discovery</source>
        <translation>検出した機器を自動でログに記録</translation>
    </message>
    <message>
        <source>Log RDM timestamps in UTC</source>
        <translation>RDM ログのタイムスタンプを UTC で記録</translation>
    </message>
    <message>
        <source>Storage location</source>
        <translation>保存場所</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Email daily online status</source>
        <translation>オンライン状態を毎日メールで送信</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先:</translation>
    </message>
    <message>
        <source>Enables logging in time snapshots based on messages</source>
        <translation>メッセージに基づく定期的なスナップショットでのログ記録を有効にします</translation>
    </message>
    <message>
        <source>Snapshot logging</source>
        <translation>スナップショットログ</translation>
    </message>
    <message>
        <source>Time interval in seconds for each logging snapshot</source>
        <translation>ログのスナップショットを取る間隔 (秒)</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Enable double clear status id</source>
        <translation>ステータス ID の二重クリアを有効にする</translation>
    </message>
    <message>
        <source>create log files per device</source>
        <translation>機器ごとにログファイルを作成します</translation>
    </message>
    <message>
        <source>log per device</source>
        <translation>機器ごとのログ</translation>
    </message>
    <message>
        <source>create log file for complete project</source>
        <translation>プロジェクト全体のログファイルを作成します</translation>
    </message>
    <message>
        <source>log project</source>
        <translation>プロジェクトのログ</translation>
    </message>
    <message>
        <source>Read sensors every snapshot interval</source>
        <translation>スナップショットごとにセンサーを読み取ります</translation>
    </message>
    <message>
        <source>read sensors</source>
        <translation>センサー読み取り</translation>
    </message>
    <message>
        <source>Select RDM log directory</source>
        <translation>RDM ログのフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preference</source>
        <translation>設定項目</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
</context>
<context>
    <name>PreferenceItemDmxView</name>
    <message>
        <source>DMX View</source>
        <translation>DMX ビュー</translation>
    </message>
    <message>
        <source>Layout and colours</source>
        <translation>レイアウトと色</translation>
    </message>
</context>
<context>
    <name>PreferenceItemEnv</name>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Auto Load/Save</source>
        <translation>自動読み込み/保存</translation>
    </message>
</context>
<context>
    <name>PreferenceItemGeneral</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
</context>
<context>
    <name>PreferenceItemMail</name>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>サーバー設定</translation>
    </message>
</context>
<context>
    <name>PreferenceItemRdm</name>
    <message>
        <source>RDM</source>
        <translation>RDM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>ログ記録</translation>
    </message>
</context>
<context>
    <name>ProfileIpMapDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Get Nodes</source>
        <translation>ノードを取得</translation>
    </message>
</context>
<context>
    <name>ProfileList</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
</context>
<context>
    <name>ProfileListDialog</name>
    <message>
        <source>Choose a profile slot</source>
        <translation>プロファイルスロットを選択</translation>
    </message>
    <message>
        <source>Progress log</source>
        <translation>進行ログ</translation>
    </message>
</context>
<context>
    <name>ProfileManagerButton</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Text...</source>
        <translation>テキスト...</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>画像...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>画像 (*.png *.xpm *.jpg)</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>ProfileMapModel</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>The Lamp Library has not yet been installed.&lt;br&gt;&lt;br&gt;Do you wish to download and install the latest version?</source>
        <translation>ランプライブラリはまだインストールされていません。&lt;br&gt;&lt;br&gt;最新バージョンをダウンロードしてインストールしますか?</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>could not connect to </source>
        <translation>接続できませんでした: </translation>
    </message>
    <message>
        <source> to retrieve the latest version</source>
        <translation> (最新バージョンを取得できません)</translation>
    </message>
    <message>
        <source>Select Lamp Library installation directory</source>
        <translation>ランプライブラリのインストール先フォルダーを選択</translation>
    </message>
    <message>
        <source>Parsing the Lamp library failed!</source>
        <translation>ランプライブラリの解析に失敗しました!</translation>
    </message>
    <message>
        <source>Failed to parse the Lamp library!</source>
        <translation>ランプライブラリを解析できませんでした!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>10進数</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16進数</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Flicker </source>
        <translation>フリッカー </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Load Custom PIDs</source>
        <translation>カスタム PID を読み込む</translation>
    </message>
    <message>
        <source>Custom PID (*.xml)</source>
        <translation>カスタム PID (*.xml)</translation>
    </message>
</context>
<context>
    <name>RavelinDeviceSchedule</name>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>解放</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>Unpatch</source>
        <translation>パッチ解除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>RavelinDeviceScheduleModel</name>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>凡例</translation>
    </message>
    <message>
        <source>Patched</source>
        <translation>パッチ済み</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
</context>
<context>
    <name>RavelinPatchTabWidget</name>
    <message>
        <source>Universe:</source>
        <translation>ユニバース:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>間隔:</translation>
    </message>
</context>
<context>
    <name>RavelinPatchWidget</name>
    <message>
        <source>Device select</source>
        <translation>機器の選択</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Schedule operations</source>
        <translation>スケジュール操作</translation>
    </message>
    <message>
        <source>Start ID:</source>
        <translation>開始 ID:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add &amp;&amp; Patch</source>
        <translation>追加 &amp;&amp; パッチ</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>プレビューなし</translation>
    </message>
    <message>
        <source>Device ID %1 already used in device schedule
</source>
        <translation>機器 ID %1 は機器スケジュールで既に使用されています
</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>Device %1: %2
</source>
        <translation>機器 %1: %2
</translation>
    </message>
    <message>
        <source>Unable to patch following devices some patch channels are already in use:
</source>
        <translation>次の機器をパッチできません。一部のチャンネルは既に使用されています:
</translation>
    </message>
    <message>
        <source>
Devices are added to schedule but left unpatched.</source>
        <translation>
機器はスケジュールに追加されましたが、パッチされていません。</translation>
    </message>
    <message>
        <source>No lamp library is set. Choose its folder or download it with Tools &gt; Lamp Library Manager, then pick a manufacturer and a type here.</source>
        <translation>ランプライブラリが設定されていません。ツール &gt; ランプライブラリマネージャーでフォルダーを選ぶかダウンロードしてから、ここでメーカーとタイプを選んでください。</translation>
    </message>
</context>
<context>
    <name>RbxDuv210Test</name>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>クイック</translation>
    </message>
    <message>
        <source>Set all input switches bidirectional %1</source>
        <translation>すべての入力スイッチを双方向に設定: %1</translation>
    </message>
    <message>
        <source>Set all output switches to zone %1</source>
        <translation>すべての出力スイッチをゾーンに設定: %1</translation>
    </message>
</context>
<context>
    <name>RdmContainer</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Unknown status type (%1)</source>
        <translation>不明なステータスタイプ (%1)</translation>
    </message>
    <message>
        <source>Unknown category (%1)</source>
        <translation>不明なカテゴリ (%1)</translation>
    </message>
    <message>
        <source>Unknown type (%1)</source>
        <translation>不明なタイプ (%1)</translation>
    </message>
    <message>
        <source>Unkown unit (%1)</source>
        <translation>不明な単位 (%1)</translation>
    </message>
    <message>
        <source>Unknown prefix (%1)</source>
        <translation>不明な接頭辞 (%1)</translation>
    </message>
    <message>
        <source>Unknown state (%1)</source>
        <translation>不明な状態 (%1)</translation>
    </message>
    <message>
        <source>Unknown mode (%1)</source>
        <translation>不明なモード (%1)</translation>
    </message>
    <message>
        <source>Unknown power state (%1)</source>
        <translation>不明な電源状態 (%1)</translation>
    </message>
    <message>
        <source>Unknown nack (%1)</source>
        <translation>不明な NACK (%1)</translation>
    </message>
    <message>
        <source>Unknown data tyep (%1)</source>
        <translation>不明なデータタイプ (%1)</translation>
    </message>
    <message>
        <source>Unknown paramter command class (%1)</source>
        <translation>不明なパラメータコマンドクラス (%1)</translation>
    </message>
    <message>
        <source>Unknown invert value (%1)</source>
        <translation>不明な反転値 (%1)</translation>
    </message>
    <message>
        <source>Unknown endpoint mode %1</source>
        <translation>不明なエンドポイントモード %1</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>不明なバージョン</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>不明なモード</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Unknown timing</source>
        <translation>不明なタイミング</translation>
    </message>
    <message>
        <source>Discovery unique branch</source>
        <translation>ディスカバリー ユニークブランチ</translation>
    </message>
    <message>
        <source>Discovery mute</source>
        <translation>ディスカバリー ミュート</translation>
    </message>
    <message>
        <source>Discovery un mute</source>
        <translation>ディスカバリー ミュート解除</translation>
    </message>
    <message>
        <source>Proxied devices</source>
        <translation>プロキシ経由デバイス</translation>
    </message>
    <message>
        <source>Proxied device count</source>
        <translation>プロキシ経由デバイス数</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>通信ステータス</translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation>キューメッセージ</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>ステータスメッセージ</translation>
    </message>
    <message>
        <source>StatusIdDescription</source>
        <translation>ステータスID説明</translation>
    </message>
    <message>
        <source>Clear status id</source>
        <translation>ステータスIDのクリア</translation>
    </message>
    <message>
        <source>Sub-Device status reporting threshold</source>
        <translation>サブデバイスのステータス報告しきい値</translation>
    </message>
    <message>
        <source>Supported parameters</source>
        <translation>対応パラメータ</translation>
    </message>
    <message>
        <source>Parameter description</source>
        <translation>パラメータ説明</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Product detail id list</source>
        <translation>製品詳細IDリスト</translation>
    </message>
    <message>
        <source>Device model description</source>
        <translation>デバイスモデルの説明</translation>
    </message>
    <message>
        <source>Manufacturer label</source>
        <translation>メーカーラベル</translation>
    </message>
    <message>
        <source>Device label</source>
        <translation>デバイスラベル</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Language capabilities</source>
        <translation>対応言語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Software version label</source>
        <translation>ソフトウェアバージョンラベル</translation>
    </message>
    <message>
        <source>Boot software version id</source>
        <translation>ブートソフトウェアバージョンID</translation>
    </message>
    <message>
        <source>Boot software version label</source>
        <translation>ブートソフトウェアバージョンラベル</translation>
    </message>
    <message>
        <source>Dmx personality</source>
        <translation>DMXパーソナリティ</translation>
    </message>
    <message>
        <source>Dmx personality description</source>
        <translation>DMXパーソナリティの説明</translation>
    </message>
    <message>
        <source>Dmx start address</source>
        <translation>DMXスタートアドレス</translation>
    </message>
    <message>
        <source>Slot info</source>
        <translation>スロット情報</translation>
    </message>
    <message>
        <source>Slot description</source>
        <translation>スロットの説明</translation>
    </message>
    <message>
        <source>Default slot value</source>
        <translation>スロットのデフォルト値</translation>
    </message>
    <message>
        <source>Dmx block address</source>
        <translation>DMXブロックアドレス</translation>
    </message>
    <message>
        <source>Dmx fail mode</source>
        <translation>DMXフェイルモード</translation>
    </message>
    <message>
        <source>Dmx start up mode</source>
        <translation>DMXスタートアップモード</translation>
    </message>
    <message>
        <source>Sensor definition</source>
        <translation>センサー定義</translation>
    </message>
    <message>
        <source>Sensor value</source>
        <translation>センサー値</translation>
    </message>
    <message>
        <source>Record sensors</source>
        <translation>センサー値の記録</translation>
    </message>
    <message>
        <source>Dimmer info</source>
        <translation>ディマー情報</translation>
    </message>
    <message>
        <source>Minimum level</source>
        <translation>最小レベル</translation>
    </message>
    <message>
        <source>Maximum level</source>
        <translation>最大レベル</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>カーブ</translation>
    </message>
    <message>
        <source>Curve description</source>
        <translation>カーブの説明</translation>
    </message>
    <message>
        <source>Output response time</source>
        <translation>出力応答時間</translation>
    </message>
    <message>
        <source>Output response time description</source>
        <translation>出力応答時間の説明</translation>
    </message>
    <message>
        <source>Modulation frequency</source>
        <translation>変調周波数</translation>
    </message>
    <message>
        <source>Modulation frequency description</source>
        <translation>変調周波数の説明</translation>
    </message>
    <message>
        <source>Device hours</source>
        <translation>デバイス稼働時間</translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation>ランプ使用時間</translation>
    </message>
    <message>
        <source>Lamp strikes</source>
        <translation>ランプ点灯回数</translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation>ランプ状態</translation>
    </message>
    <message>
        <source>Lamp on mode</source>
        <translation>ランプ点灯モード</translation>
    </message>
    <message>
        <source>Device power cycles</source>
        <translation>電源投入回数</translation>
    </message>
    <message>
        <source>Device burn in</source>
        <translation>デバイスのバーンイン</translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation>ディスプレイ反転</translation>
    </message>
    <message>
        <source>Display level</source>
        <translation>ディスプレイの明るさ</translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation>パン反転</translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation>チルト反転</translation>
    </message>
    <message>
        <source>Pan tilt swap</source>
        <translation>パン/チルト入れ替え</translation>
    </message>
    <message>
        <source>Real time clock</source>
        <translation>リアルタイムクロック</translation>
    </message>
    <message>
        <source>Lock pin</source>
        <translation>ロックPIN</translation>
    </message>
    <message>
        <source>Lock state</source>
        <translation>ロック状態</translation>
    </message>
    <message>
        <source>Lock state description</source>
        <translation>ロック状態の説明</translation>
    </message>
    <message>
        <source>List interfaces</source>
        <translation>インターフェース一覧</translation>
    </message>
    <message>
        <source>Interface label</source>
        <translation>インターフェースラベル</translation>
    </message>
    <message>
        <source>Interface hardware type 1</source>
        <translation>インターフェースハードウェアタイプ1</translation>
    </message>
    <message>
        <source>IPv4 DHCP mode</source>
        <translation>IPv4 DHCPモード</translation>
    </message>
    <message>
        <source>IPv4 zeroconf mode</source>
        <translation>IPv4 zeroconfモード</translation>
    </message>
    <message>
        <source>IPv4 current address</source>
        <translation>現在のIPv4アドレス</translation>
    </message>
    <message>
        <source>IPv4 static address</source>
        <translation>静的IPv4アドレス</translation>
    </message>
    <message>
        <source>Interface renew DHCP</source>
        <translation>インターフェースのDHCP更新</translation>
    </message>
    <message>
        <source>Interface release DHCP</source>
        <translation>インターフェースのDHCP解放</translation>
    </message>
    <message>
        <source>Interface apply configuration</source>
        <translation>インターフェース設定の適用</translation>
    </message>
    <message>
        <source>IPv4 default route</source>
        <translation>IPv4デフォルトルート</translation>
    </message>
    <message>
        <source>DNS IPv4 name server</source>
        <translation>DNS IPv4ネームサーバー</translation>
    </message>
    <message>
        <source>DNS host name</source>
        <translation>DNSホスト名</translation>
    </message>
    <message>
        <source>DNS domain name</source>
        <translation>DNSドメイン名</translation>
    </message>
    <message>
        <source>Endpoint list</source>
        <translation>エンドポイント一覧</translation>
    </message>
    <message>
        <source>Endpoint list change</source>
        <translation>エンドポイント一覧の変更</translation>
    </message>
    <message>
        <source>Identify endpoint</source>
        <translation>エンドポイントの識別</translation>
    </message>
    <message>
        <source>Endpoint to universe</source>
        <translation>エンドポイントのユニバース</translation>
    </message>
    <message>
        <source>Endpoint mode</source>
        <translation>エンドポイントモード</translation>
    </message>
    <message>
        <source>Endpoint label</source>
        <translation>エンドポイントラベル</translation>
    </message>
    <message>
        <source>Rdm Traffic enable</source>
        <translation>RDMトラフィック有効化</translation>
    </message>
    <message>
        <source>Discovery state</source>
        <translation>ディスカバリー状態</translation>
    </message>
    <message>
        <source>Background discovery</source>
        <translation>バックグラウンドディスカバリー</translation>
    </message>
    <message>
        <source>Endpoint timing</source>
        <translation>エンドポイントタイミング</translation>
    </message>
    <message>
        <source>Endpoint timing description</source>
        <translation>エンドポイントタイミングの説明</translation>
    </message>
    <message>
        <source>Endpoint devices</source>
        <translation>エンドポイントのデバイス</translation>
    </message>
    <message>
        <source>Endpoint device list change</source>
        <translation>エンドポイントのデバイス一覧の変更</translation>
    </message>
    <message>
        <source>Binding control fields</source>
        <translation>バインディング制御フィールド</translation>
    </message>
    <message>
        <source>Background queued status policy</source>
        <translation>バックグラウンドキューステータスポリシー</translation>
    </message>
    <message>
        <source>Background queued status policy description</source>
        <translation>バックグラウンドキューステータスポリシーの説明</translation>
    </message>
    <message>
        <source>Identify device</source>
        <translation>デバイスの識別</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>デバイスのリセット</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>電源状態</translation>
    </message>
    <message>
        <source>Perform self test</source>
        <translation>セルフテストの実行</translation>
    </message>
    <message>
        <source>Self test description</source>
        <translation>セルフテストの説明</translation>
    </message>
    <message>
        <source>Capture preset</source>
        <translation>プリセットの取り込み</translation>
    </message>
    <message>
        <source>Preset playback</source>
        <translation>プリセット再生</translation>
    </message>
    <message>
        <source>Identify mode</source>
        <translation>識別モード</translation>
    </message>
    <message>
        <source>Preset info</source>
        <translation>プリセット情報</translation>
    </message>
    <message>
        <source>Preset status</source>
        <translation>プリセットステータス</translation>
    </message>
    <message>
        <source>Preset merge mode</source>
        <translation>プリセットマージモード</translation>
    </message>
    <message>
        <source>Power on self test</source>
        <translation>電源投入時セルフテスト</translation>
    </message>
    <message>
        <source>Start code filter description</source>
        <translation>スタートコードフィルターの説明</translation>
    </message>
    <message>
        <source>Start code filter</source>
        <translation>スタートコードフィルター</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>ディスカバリー</translation>
    </message>
    <message>
        <source>Discovery response</source>
        <translation>ディスカバリー応答</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>Get response</source>
        <translation>Get応答</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set response</source>
        <translation>Set応答</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>アドバイザリー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Advisory Cleared</source>
        <translation>アドバイザリー解除</translation>
    </message>
    <message>
        <source>Warning Cleared</source>
        <translation>警告解除</translation>
    </message>
    <message>
        <source>Error Cleared</source>
        <translation>エラー解除</translation>
    </message>
    <message>
        <source>Undeclared</source>
        <translation>未申告</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>灯体</translation>
    </message>
    <message>
        <source>Fixture: Fixed</source>
        <translation>灯体: 固定</translation>
    </message>
    <message>
        <source>Fixture: Moving Yoke</source>
        <translation>灯体: ムービングヨーク</translation>
    </message>
    <message>
        <source>Fixture: Moving Mirror</source>
        <translation>灯体: ムービングミラー</translation>
    </message>
    <message>
        <source>Fixture: Other</source>
        <translation>灯体: その他</translation>
    </message>
    <message>
        <source>Fixture Accesory</source>
        <translation>灯体アクセサリー</translation>
    </message>
    <message>
        <source>Fixture Accesory: Color</source>
        <translation>灯体アクセサリー: カラー</translation>
    </message>
    <message>
        <source>Fixture Accesory: Yoke</source>
        <translation>灯体アクセサリー: ヨーク</translation>
    </message>
    <message>
        <source>Fixture Accesory: Mirror</source>
        <translation>灯体アクセサリー: ミラー</translation>
    </message>
    <message>
        <source>Fixture Accesory: Effect</source>
        <translation>灯体アクセサリー: エフェクト</translation>
    </message>
    <message>
        <source>Fixture Accesory: Beam</source>
        <translation>灯体アクセサリー: ビーム</translation>
    </message>
    <message>
        <source>Fixture Accesory: Other</source>
        <translation>灯体アクセサリー: その他</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>プロジェクター</translation>
    </message>
    <message>
        <source>Projector: Fixed</source>
        <translation>プロジェクター: 固定</translation>
    </message>
    <message>
        <source>Projector: Moving Yoke</source>
        <translation>プロジェクター: ムービングヨーク</translation>
    </message>
    <message>
        <source>Projector: Moving Mirror</source>
        <translation>プロジェクター: ムービングミラー</translation>
    </message>
    <message>
        <source>Projector: Other</source>
        <translation>プロジェクター: その他</translation>
    </message>
    <message>
        <source>Atmospheric</source>
        <translation>特殊効果</translation>
    </message>
    <message>
        <source>Atmospheric: Effect</source>
        <translation>特殊効果: エフェクト</translation>
    </message>
    <message>
        <source>Atmospheric: Pyro</source>
        <translation>特殊効果: パイロ</translation>
    </message>
    <message>
        <source>Atmospheric: Other</source>
        <translation>特殊効果: その他</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>ディマー</translation>
    </message>
    <message>
        <source>Dimmer: AC Incandescent</source>
        <translation>ディマー: AC 白熱灯</translation>
    </message>
    <message>
        <source>Dimmer: AC Fluorescent</source>
        <translation>ディマー: AC 蛍光灯</translation>
    </message>
    <message>
        <source>Dimmer: AC Cold Cathode</source>
        <translation>ディマー: AC 冷陰極</translation>
    </message>
    <message>
        <source>Dimmer: AC Non Dim</source>
        <translation>ディマー: AC 非調光</translation>
    </message>
    <message>
        <source>Dimmer: AC Elv</source>
        <translation>ディマー: AC ELV</translation>
    </message>
    <message>
        <source>Dimmer: AC Other</source>
        <translation>ディマー: AC その他</translation>
    </message>
    <message>
        <source>Dimmer: Variable DC Level</source>
        <translation>ディマー: 可変DCレベル</translation>
    </message>
    <message>
        <source>Dimmer: DC PWM</source>
        <translation>ディマー: DC PWM</translation>
    </message>
    <message>
        <source>Dimmer: CS LED</source>
        <translation>ディマー: 定電流LED</translation>
    </message>
    <message>
        <source>Dimmer: Other</source>
        <translation>ディマー: その他</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>Power: Controller</source>
        <translation>電力: コントローラー</translation>
    </message>
    <message>
        <source>Power: Generator</source>
        <translation>電力: 発電機</translation>
    </message>
    <message>
        <source>Power: Other</source>
        <translation>電力: その他</translation>
    </message>
    <message>
        <source>Scenic</source>
        <translation>舞台機構</translation>
    </message>
    <message>
        <source>Scenic: Rotators / Kabuki etc.</source>
        <translation>舞台機構: 回転装置 / 振り落とし等</translation>
    </message>
    <message>
        <source>Scenic: Other</source>
        <translation>舞台機構: その他</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Data: Splitters/ nodes</source>
        <translation>データ: スプリッター / ノード</translation>
    </message>
    <message>
        <source>Data: Protocol convertor</source>
        <translation>データ: プロトコル変換器</translation>
    </message>
    <message>
        <source>Data: Other</source>
        <translation>データ: その他</translation>
    </message>
    <message>
        <source>Audio-Visual (AV)</source>
        <translation>オーディオビジュアル (AV)</translation>
    </message>
    <message>
        <source>AV: Audio</source>
        <translation>AV: オーディオ</translation>
    </message>
    <message>
        <source>AV: Video</source>
        <translation>AV: ビデオ</translation>
    </message>
    <message>
        <source>AV: Other</source>
        <translation>AV: その他</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Monitor: AC line voltage / corrent / power</source>
        <translation>モニター: AC電源の電圧 / 電流 / 電力</translation>
    </message>
    <message>
        <source>Monitor: DC line voltage / corrent / power</source>
        <translation>モニター: DC電源の電圧 / 電流 / 電力</translation>
    </message>
    <message>
        <source>Monitor: Environmenal</source>
        <translation>モニター: 環境</translation>
    </message>
    <message>
        <source>Monitor: Other</source>
        <translation>モニター: その他</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Control: Controller</source>
        <translation>コントロール: コントローラー</translation>
    </message>
    <message>
        <source>Control: Backup device</source>
        <translation>コントロール: バックアップ機器</translation>
    </message>
    <message>
        <source>Control: Other</source>
        <translation>コントロール: その他</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Test: Equipment</source>
        <translation>テスト: 機器</translation>
    </message>
    <message>
        <source>Test: Other</source>
        <translation>テスト: その他</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>抵抗</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体積</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>力</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>位置 X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>位置 Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>位置 Z</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <source>Luminous intensity</source>
        <translation>光度</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>光束</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>照度</translation>
    </message>
    <message>
        <source>Chrominance red</source>
        <translation>色度 赤</translation>
    </message>
    <message>
        <source>Chrominance green</source>
        <translation>色度 緑</translation>
    </message>
    <message>
        <source>Chrominance blue</source>
        <translation>色度 青</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>接点</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>アイテム数</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Counter (16 bit)</source>
        <translation>カウンター (16ビット)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>接点</translation>
    </message>
    <message>
        <source>Degrees Centigrade</source>
        <translation>摂氏度</translation>
    </message>
    <message>
        <source>Volts DC</source>
        <translation>ボルト DC</translation>
    </message>
    <message>
        <source>Volts AC Peak</source>
        <translation>ボルト AC ピーク</translation>
    </message>
    <message>
        <source>Volts AC RMS</source>
        <translation>ボルト AC 実効値</translation>
    </message>
    <message>
        <source>Amperes DC</source>
        <translation>アンペア DC</translation>
    </message>
    <message>
        <source>Amperes AC Peak</source>
        <translation>アンペア AC ピーク</translation>
    </message>
    <message>
        <source>Amperes AC RMS</source>
        <translation>アンペア AC 実効値</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>ヘルツ</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>オーム</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>ワット</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>キログラム</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Square Meters</source>
        <translation>平方メートル</translation>
    </message>
    <message>
        <source>Cubic Meters</source>
        <translation>立方メートル</translation>
    </message>
    <message>
        <source>Kilograms per meter cubed</source>
        <translation>キログラム毎立方メートル</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation>メートル毎秒</translation>
    </message>
    <message>
        <source>Meters per second squared</source>
        <translation>メートル毎秒毎秒</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>ニュートン</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>ジュール</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>パスカル</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Steradian</source>
        <translation>ステラジアン</translation>
    </message>
    <message>
        <source>Candela</source>
        <translation>カンデラ</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>ルーメン</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>ルクス</translation>
    </message>
    <message>
        <source>Ire</source>
        <translation>IRE</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Deci</source>
        <translation>デシ</translation>
    </message>
    <message>
        <source>Centi</source>
        <translation>センチ</translation>
    </message>
    <message>
        <source>Milli</source>
        <translation>ミリ</translation>
    </message>
    <message>
        <source>Micro</source>
        <translation>マイクロ</translation>
    </message>
    <message>
        <source>Pico</source>
        <translation>ピコ</translation>
    </message>
    <message>
        <source>Fempto</source>
        <translation>フェムト</translation>
    </message>
    <message>
        <source>Atto</source>
        <translation>アト</translation>
    </message>
    <message>
        <source>Zepto</source>
        <translation>ゼプト</translation>
    </message>
    <message>
        <source>Yocto</source>
        <translation>ヨクト</translation>
    </message>
    <message>
        <source>Deca</source>
        <translation>デカ</translation>
    </message>
    <message>
        <source>Hecto</source>
        <translation>ヘクト</translation>
    </message>
    <message>
        <source>Kilo</source>
        <translation>キロ</translation>
    </message>
    <message>
        <source>Mega</source>
        <translation>メガ</translation>
    </message>
    <message>
        <source>Giga</source>
        <translation>ギガ</translation>
    </message>
    <message>
        <source>Terra</source>
        <translation>テラ</translation>
    </message>
    <message>
        <source>Peta</source>
        <translation>ペタ</translation>
    </message>
    <message>
        <source>Exa</source>
        <translation>エクサ</translation>
    </message>
    <message>
        <source>Zetta</source>
        <translation>ゼタ</translation>
    </message>
    <message>
        <source>Yotta</source>
        <translation>ヨタ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>点灯中</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>スタンバイ</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>After Cal/Home</source>
        <translation>キャリブレーション/原点復帰後</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>控えめ</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>目立つ</translation>
    </message>
    <message>
        <source>%L failed calibration</source>
        <translation>%L キャリブレーション失敗</translation>
    </message>
    <message>
        <source>%L sensor not found</source>
        <translation>%L センサーが見つかりません</translation>
    </message>
    <message>
        <source>%L sensor always on</source>
        <translation>%L センサーが常にオン</translation>
    </message>
    <message>
        <source>%L feedback error</source>
        <translation>%L フィードバックエラー</translation>
    </message>
    <message>
        <source>%L index circuit error</source>
        <translation>%L インデックス回路エラー</translation>
    </message>
    <message>
        <source>Lamp doused</source>
        <translation>ランプが消灯しました</translation>
    </message>
    <message>
        <source>Lamp failed to strike</source>
        <translation>ランプの点灯に失敗しました</translation>
    </message>
    <message>
        <source>Lamp access open</source>
        <translation>ランプアクセスが開いています</translation>
    </message>
    <message>
        <source>Lamp on without command</source>
        <translation>指令なしでランプが点灯しています</translation>
    </message>
    <message>
        <source>Sensor %d over temp at %d degrees C</source>
        <translation>センサー %d 温度超過 %d ℃</translation>
    </message>
    <message>
        <source>Sensor %d under temp at %d degrees C</source>
        <translation>センサー %d 温度不足 %d ℃</translation>
    </message>
    <message>
        <source>Sensor %d out of range</source>
        <translation>センサー %d 範囲外</translation>
    </message>
    <message>
        <source>Phase %d over voltage at %d V.</source>
        <translation>フェーズ %d 過電圧 %d V</translation>
    </message>
    <message>
        <source>Phase %d under voltage at %d V.</source>
        <translation>フェーズ %d 低電圧 %d V</translation>
    </message>
    <message>
        <source>Phase %d over current at %d A.</source>
        <translation>フェーズ %d 過電流 %d A</translation>
    </message>
    <message>
        <source>Phase %d under current at %d A.</source>
        <translation>フェーズ %d 低電流 %d A</translation>
    </message>
    <message>
        <source>Phase %d is at %d degrees</source>
        <translation>フェーズ %d は %d 度</translation>
    </message>
    <message>
        <source>Phase %d Error.</source>
        <translation>フェーズ %d エラー</translation>
    </message>
    <message>
        <source>%d Amps</source>
        <translation>%d アンペア</translation>
    </message>
    <message>
        <source>%d Volts</source>
        <translation>%d ボルト</translation>
    </message>
    <message>
        <source>No Dimmer</source>
        <translation>ディマーなし</translation>
    </message>
    <message>
        <source>Tripped Breaker</source>
        <translation>ブレーカーが作動しました</translation>
    </message>
    <message>
        <source>%d Watts</source>
        <translation>%d ワット</translation>
    </message>
    <message>
        <source>Dimmer Failure</source>
        <translation>ディマー故障</translation>
    </message>
    <message>
        <source>Panic Mode</source>
        <translation>パニックモード</translation>
    </message>
    <message>
        <source>Lamp or cable failure</source>
        <translation>ランプまたはケーブルの故障</translation>
    </message>
    <message>
        <source>%L ready</source>
        <translation>%L 準備完了</translation>
    </message>
    <message>
        <source>%L not ready</source>
        <translation>%L 準備未完了</translation>
    </message>
    <message>
        <source>%L low fluid</source>
        <translation>%L 液量低下</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>EEPROMエラー</translation>
    </message>
    <message>
        <source>RAM error</source>
        <translation>RAMエラー</translation>
    </message>
    <message>
        <source>FPGA programming error</source>
        <translation>FPGAプログラミングエラー</translation>
    </message>
    <message>
        <source>Proxy Drop: PID %x at TN %d</source>
        <translation>プロキシ破棄: PID %x TN %d</translation>
    </message>
    <message>
        <source>DMX ASC %x received OK</source>
        <translation>DMX ASC %x 正常受信</translation>
    </message>
    <message>
        <source>DMX ASC %x now droped</source>
        <translation>DMX ASC %x 受信停止</translation>
    </message>
    <message>
        <source>DMX NSC never received</source>
        <translation>DMX NSC 未受信</translation>
    </message>
    <message>
        <source>DMX NSC received, now dropped</source>
        <translation>DMX NSC 受信後に停止</translation>
    </message>
    <message>
        <source>DMX NSC timing or packet error</source>
        <translation>DMX NSC タイミングまたはパケットエラー</translation>
    </message>
    <message>
        <source>DMX NSC received OK</source>
        <translation>DMX NSC 正常受信</translation>
    </message>
    <message>
        <source>Unknown PID</source>
        <translation>不明なPID</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>フォーマットエラー</translation>
    </message>
    <message>
        <source>Hardware fault</source>
        <translation>ハードウェア障害</translation>
    </message>
    <message>
        <source>Proxy Reject</source>
        <translation>プロキシ拒否</translation>
    </message>
    <message>
        <source>Write protect</source>
        <translation>書き込み保護</translation>
    </message>
    <message>
        <source>Unsupported command class</source>
        <translation>非対応のコマンドクラス</translation>
    </message>
    <message>
        <source>Data out of range</source>
        <translation>データが範囲外</translation>
    </message>
    <message>
        <source>Buffer full</source>
        <translation>バッファフル</translation>
    </message>
    <message>
        <source>Packet size unsupported</source>
        <translation>非対応のパケットサイズ</translation>
    </message>
    <message>
        <source>Sub-device is out of range or unknown</source>
        <translation>サブデバイスが範囲外または不明</translation>
    </message>
    <message>
        <source>Proxy buffer full</source>
        <translation>プロキシバッファフル</translation>
    </message>
    <message>
        <source>Action not supported</source>
        <translation>非対応の動作</translation>
    </message>
    <message>
        <source>Endpoint number invalid</source>
        <translation>無効なエンドポイント番号</translation>
    </message>
    <message>
        <source>Invalid endpoint mode</source>
        <translation>無効なエンドポイントモード</translation>
    </message>
    <message>
        <source>Unknown UID</source>
        <translation>不明なUID</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Bit field</source>
        <translation>ビットフィールド</translation>
    </message>
    <message>
        <source>Ascii</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Unsigned byte</source>
        <translation>符号なしバイト</translation>
    </message>
    <message>
        <source>Signed byte</source>
        <translation>符号付きバイト</translation>
    </message>
    <message>
        <source>Unsigned word</source>
        <translation>符号なしワード</translation>
    </message>
    <message>
        <source>Signed word</source>
        <translation>符号付きワード</translation>
    </message>
    <message>
        <source>Unsigned DWord</source>
        <translation>符号なしダブルワード</translation>
    </message>
    <message>
        <source>Signed DWord</source>
        <translation>符号付きダブルワード</translation>
    </message>
    <message>
        <source>Get and Set</source>
        <translation>Get と Set</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Full power off (no response)</source>
        <translation>完全電源オフ (応答なし)</translation>
    </message>
    <message>
        <source>Shutdown (reset for normal)</source>
        <translation>シャットダウン (リセットで復帰)</translation>
    </message>
    <message>
        <source>Normal operating mode</source>
        <translation>通常動作モード</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>RdmControl</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1Incorrect checkum 0x%2, expected 0x%3</source>
        <translation>%1チェックサムが正しくありません 0x%2（期待値 0x%3）</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Invalid packet data length %1, expected %2 (max)</source>
        <translation>パケットデータ長 %1 が無効です（期待値 %2、最大）</translation>
    </message>
    <message>
        <source>%1Received Parameter description of unknown PID: %2</source>
        <translation>%1不明な PID のパラメータ説明を受信しました: %2</translation>
    </message>
    <message>
        <source>%1Unexpected DUID, not equal to this controller UID</source>
        <translation>%1予期しない DUID です（このコントローラの UID と一致しません）</translation>
    </message>
    <message>
        <source>%1Unexpected transaction no %2, expected %3</source>
        <translation>%1予期しないトランザクション番号 %2（期待値 %3）</translation>
    </message>
    <message>
        <source>Unexpected large number of ACK_TIMER count: %1</source>
        <translation>ACK_TIMER の回数が異常に多すぎます: %1</translation>
    </message>
    <message>
        <source>%1Nack with reason: %2</source>
        <translation>%1NACK（理由: %2）</translation>
    </message>
    <message>
        <source>sub-devices are not currently linearly addressed as a contiguous block</source>
        <translation>サブデバイスは現在、連続したブロックとして直線的にアドレス指定されていません</translation>
    </message>
    <message>
        <source>%1Unknown custom PID</source>
        <translation>%1不明なカスタム PID</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidget</name>
    <message>
        <source>GroupBox</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidgetCustomPid</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Unsupported custom PID</source>
        <translation>未対応のカスタム PID</translation>
    </message>
    <message>
        <source>&lt;b&gt;Incorrect PDL=%1 &lt;/b&gt;</source>
        <translation>&lt;b&gt;PDL が不正です=%1 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidgetDmxModeInfo</name>
    <message>
        <source>GroupBox</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
</context>
<context>
    <name>RdmDevice</name>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>RdmDeviceControlWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>すべてまとめて</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Sub device</source>
        <translation>サブデバイス</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>モデル:</translation>
    </message>
    <message>
        <source>Firmware v.:</source>
        <translation>ファームウェア版:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>ディマー</translation>
    </message>
    <message>
        <source>Power/Lamp</source>
        <translation>電源/ランプ</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定項目</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>制御</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>False</source>
        <translation>偽</translation>
    </message>
    <message>
        <source>True</source>
        <translation>真</translation>
    </message>
    <message>
        <source>Up time</source>
        <translation>フェードイン時間</translation>
    </message>
    <message>
        <source>Down time</source>
        <translation>フェードアウト時間</translation>
    </message>
    <message>
        <source>Wait time</source>
        <translation>待機時間</translation>
    </message>
    <message>
        <source>RDM device %1</source>
        <translation>RDMデバイス %1</translation>
    </message>
    <message>
        <source>RDM device %1 (%2)</source>
        <translation>RDMデバイス %1 (%2)</translation>
    </message>
    <message>
        <source>%1: sent, waiting for the device</source>
        <translation>%1: 送信済み、デバイスの応答待ち</translation>
    </message>
    <message>
        <source>%1: set, the device acknowledged it</source>
        <translation>%1: 設定済み、デバイスが確認しました</translation>
    </message>
    <message>
        <source>%1: refused by the device (%2)</source>
        <translation>%1: デバイスが拒否しました (%2)</translation>
    </message>
    <message>
        <source>%1: no answer from the device</source>
        <translation>%1: デバイスから応答がありません</translation>
    </message>
</context>
<context>
    <name>RdmDeviceData</name>
    <message>
        <source>&lt;h2&gt;RDM online status report from %1&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 の RDM オンライン状態レポート&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Total number of RDM devices: %1&lt;/h3&gt;
</source>
        <translation>&lt;h3&gt;RDM 機器の総数: %1&lt;/h3&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font color=&quot;green&quot;&gt;&lt;b&gt;Devices online: %1&lt;/b&gt;&lt;/font&gt;&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;font color=&quot;green&quot;&gt;&lt;b&gt;オンラインの機器: %1&lt;/b&gt;&lt;/font&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font color=&quot;red&quot;&gt;Devices offline: %1&lt;/font&gt;&lt;br&gt;
</source>
        <translation>&lt;p&gt;&lt;font color=&quot;red&quot;&gt;オフラインの機器: %1&lt;/font&gt;&lt;br&gt;
</translation>
    </message>
    <message>
        <source>&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;gray&quot;&gt;Devices discovered (not                    complete yet): %1&lt;/font&gt;&lt;/p&gt;
</source>
        <translation>&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;gray&quot;&gt;検出された機器 (未完了): %1&lt;/font&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>RDM online status report from %1</source>
        <translation>%1 の RDM オンライン状態レポート</translation>
    </message>
</context>
<context>
    <name>RdmDeviceTreeModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>RDM UID</source>
        <translation>RDM UID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>送信元</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>短縮名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>ユニバース</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>PWR State</source>
        <translation>電源状態</translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation>ランプ状態</translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation>ランプ時間</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>設置場所</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>NS</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>No %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source> (Unknown)</source>
        <translation>（不明）</translation>
    </message>
    <message>
        <source> (Online)</source>
        <translation>（オンライン）</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation>（オフライン）</translation>
    </message>
    <message>
        <source> (Error)</source>
        <translation>（エラー）</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;Manufacturer: %1</source>
        <translation>&lt;br /&gt;&lt;br /&gt;メーカー: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>モデル: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>バージョン: %1 (%2)</translation>
    </message>
    <message>
        <source>Sensors: %1</source>
        <translation>センサー: %1</translation>
    </message>
    <message>
        <source>Subdevices: %1</source>
        <translation>サブデバイス: %1</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>&lt;br /&gt;DMX fail mode: </source>
        <translation>&lt;br /&gt;DMXフェイルモード: </translation>
    </message>
    <message>
        <source>&lt;br /&gt;DMX start mode: </source>
        <translation>&lt;br /&gt;DMX起動モード: </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Dimmer curve: %1</source>
        <translation>&lt;br /&gt;調光カーブ: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Identify state: %1</source>
        <translation>&lt;br /&gt;識別状態: %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Dev hours: %1</source>
        <translation>&lt;br /&gt;稼働時間: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp hours: %1</source>
        <translation>&lt;br /&gt;ランプ時間: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp strikes: %1</source>
        <translation>&lt;br /&gt;ランプ点灯回数: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp state: %1</source>
        <translation>&lt;br /&gt;ランプ状態: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp On mode: %1</source>
        <translation>&lt;br /&gt;ランプ点灯モード: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Power cycles: %1</source>
        <translation>&lt;br /&gt;電源投入回数: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Power state: %1</source>
        <translation>&lt;br /&gt;電源状態: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Display invert: %1</source>
        <translation>&lt;br /&gt;表示反転: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Display level: %1</source>
        <translation>&lt;br /&gt;表示輝度: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Pan invert: %1</source>
        <translation>&lt;br /&gt;パン反転: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Tilt invert: %1</source>
        <translation>&lt;br /&gt;チルト反転: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Factory default: %1</source>
        <translation>&lt;br /&gt;工場出荷時設定: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lock state: %1</source>
        <translation>&lt;br /&gt;ロック状態: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Endpoints: %1</source>
        <translation>&lt;br /&gt;エンドポイント: %1</translation>
    </message>
    <message>
        <source>Set factory defaults</source>
        <translation>工場出荷時設定に戻す</translation>
    </message>
    <message>
        <source>Are you sure to set selected device(s) to factory default settings?</source>
        <translation>選択したデバイスを工場出荷時設定に戻しますか？</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>デバイスをリセット</translation>
    </message>
    <message>
        <source>Are you sure to reset the selected device(s)?</source>
        <translation>選択したデバイスをリセットしますか？</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>電源状態</translation>
    </message>
    <message>
        <source>Are you sure to change the power state of the selected device(s)?</source>
        <translation>選択したデバイスの電源状態を変更しますか？</translation>
    </message>
</context>
<context>
    <name>RdmDeviceTreeWidget</name>
    <message>
        <source>Enable / disable RDM</source>
        <translation>RDMの有効/無効</translation>
    </message>
    <message>
        <source>RDM Devices</source>
        <translation>RDMデバイス</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Identify OFF</source>
        <translation>識別オフ</translation>
    </message>
    <message>
        <source>Set all RDM devices identify off</source>
        <translation>すべてのRDMデバイスの識別をオフにする</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refreshes RDM device info and do incremental discovery</source>
        <translation>RDMデバイス情報を更新し、差分検出を行います</translation>
    </message>
    <message>
        <source>Discovering...</source>
        <translation>検出中...</translation>
    </message>
    <message>
        <source>Force discovery</source>
        <translation>強制検出</translation>
    </message>
    <message>
        <source>Clear RDM device data and forces nodes for full discovery</source>
        <translation>RDMデバイスデータを消去し、ノードに完全検出を強制します</translation>
    </message>
    <message>
        <source>RDM Devices (%1/%2)</source>
        <translation>RDMデバイス (%1/%2)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Identify Mode</source>
        <translation>識別モード</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>強調</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>Set mark</source>
        <translation>マークを付ける</translation>
    </message>
    <message>
        <source>Clear mark</source>
        <translation>マークを外す</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>パーソナリティ</translation>
    </message>
    <message>
        <source>Dimmer curve</source>
        <translation>調光カーブ</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation>表示反転</translation>
    </message>
    <message>
        <source>Display level</source>
        <translation>表示輝度</translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation>パン反転</translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation>チルト反転</translation>
    </message>
    <message>
        <source>Pan/tilt swap</source>
        <translation>パン/チルト入れ替え</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>デバイスをリセット</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>ウォーム</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>コールド</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>電源状態</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>スタンバイ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Set DMX fail mode</source>
        <translation>DMXフェイルモードを設定</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <source>Resend last frame</source>
        <translation>最後のフレームを再送</translation>
    </message>
    <message>
        <source>Send snapshot</source>
        <translation>スナップショットを送信</translation>
    </message>
    <message>
        <source>Set DMX startup mode</source>
        <translation>DMX起動モードを設定</translation>
    </message>
    <message>
        <source>Capture snapshot</source>
        <translation>スナップショットを取得</translation>
    </message>
    <message>
        <source>Mail status</source>
        <translation>状態をメール送信</translation>
    </message>
    <message>
        <source>Lock state</source>
        <translation>ロック状態</translation>
    </message>
    <message>
        <source>Set lock pin</source>
        <translation>ロックPINを設定</translation>
    </message>
    <message>
        <source>Upgrade firmware</source>
        <translation>ファームウェアを更新</translation>
    </message>
    <message>
        <source>RDM requests sent in the last queue tick / node ports with a queue</source>
        <translation>直前のキュー周期で送信したRDMリクエスト / キューのあるノードポート</translation>
    </message>
    <message>
        <source>RDM requests waiting to be sent</source>
        <translation>送信待ちのRDMリクエスト</translation>
    </message>
</context>
<context>
    <name>RdmDmxConflictCheck</name>
    <message>
        <source>RDM - DMX Conflict checker</source>
        <translation>RDM - DMX 競合チェッカー</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>解決</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>チェック開始</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Checking %1</source>
        <translation>%1 をチェック中</translation>
    </message>
    <message>
        <source>%1, sub device %2 exceeds the border of 512                          channels</source>
        <translation>%1、サブデバイス %2 が 512                          チャンネルの境界を超えています</translation>
    </message>
    <message>
        <source>%1 conflicts with %2 : Univ %3 - Ch %4</source>
        <translation>%1 が %2 と競合 : ユニバース %3 - Ch %4</translation>
    </message>
    <message>
        <source>Found %1 conflicting UIDs</source>
        <translation>競合する UID が %1 個見つかりました</translation>
    </message>
</context>
<context>
    <name>RdmEndpointTreeModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>ユニバース</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;Manufacturer: %1</source>
        <translation>&lt;br /&gt;&lt;br /&gt;メーカー: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>モデル: %1</translation>
    </message>
    <message>
        <source>Universe: %1</source>
        <translation>ユニバース: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>ポート: %1</translation>
    </message>
</context>
<context>
    <name>RdmEndpointTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>RdmErrorLog</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>RdmLockPinDialog</name>
    <message>
        <source>Enter PIN...</source>
        <translation>PIN を入力...</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
</context>
<context>
    <name>RdmPatchWidget</name>
    <message>
        <source>Lock output level for visual commisioning</source>
        <translation>目視での立ち上げ用に出力レベルをロック</translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Excluded patched devices from overrule level</source>
        <translation>パッチ済みデバイスを上書きレベルから除外</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Sets all selected devices the same</source>
        <translation>選択したすべてのデバイスを同じに設定</translation>
    </message>
    <message>
        <source>Actual DMX address:</source>
        <translation>現在の DMX アドレス:</translation>
    </message>
    <message>
        <source>Auto increment</source>
        <translation>自動インクリメント</translation>
    </message>
    <message>
        <source>DMX start address</source>
        <translation>DMX 開始アドレス</translation>
    </message>
    <message>
        <source>Fixture ID</source>
        <translation>フィクスチャ ID</translation>
    </message>
    <message>
        <source>Check to assign fixture IDs to the RDM device table</source>
        <translation>RDM デバイス表にフィクスチャ ID を割り当てるにはチェック</translation>
    </message>
    <message>
        <source>Fixture ID increment</source>
        <translation>フィクスチャ ID の増分</translation>
    </message>
    <message>
        <source>Auto identify</source>
        <translation>自動識別</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>RDM device: 00:00:00:00:00:00</source>
        <translation>RDM デバイス: 00:00:00:00:00:00</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) skipped: the footprint runs past channel 512.</source>
        <translation>
            <numerusform>%n 台のデバイスをスキップしました: フットプリントがチャンネル 512 を超えます。</numerusform>
        </translation>
    </message>
    <message>
        <source>RDM device : All</source>
        <translation>RDM デバイス : すべて</translation>
    </message>
    <message>
        <source>RDM device : %1</source>
        <translation>RDM デバイス : %1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The device has no DMX footprint.</source>
        <translation>このデバイスには DMX フットプリントがありません。</translation>
    </message>
    <message>
        <source>The address ran past channel 512: set the start address.</source>
        <translation>アドレスがチャンネル 512 を超えました。開始アドレスを設定してください。</translation>
    </message>
    <message numerus="yes">
        <source>From this address the footprint of %n channel(s) runs past channel 512.</source>
        <translation>
            <numerusform>このアドレスからでは %n チャンネルのフットプリントがチャンネル 512 を超えます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RdmRereadStatus</name>
    <message>
        <source>The project&apos;s RDM devices are read again: %1 of %2</source>
        <translation>プロジェクトのRDMデバイスを再読み込みしました: %2 台中 %1 台</translation>
    </message>
    <message>
        <source>Reading the project&apos;s RDM devices again: %1 of %2</source>
        <translation>プロジェクトのRDMデバイスを再読み込み中: %2 台中 %1 台</translation>
    </message>
</context>
<context>
    <name>RdmSensorTable</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>すべて更新</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Refresh selected</source>
        <translation>選択項目を更新</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>ポーリング</translation>
    </message>
    <message>
        <source>Refresh polling</source>
        <translation>ポーリング対象を更新</translation>
    </message>
    <message>
        <source>Poll</source>
        <translation>ポーリング</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>RdmSensorTableModel</name>
    <message>
        <source>Poll</source>
        <translation>ポーリング</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Min. range</source>
        <translation>最小範囲</translation>
    </message>
    <message>
        <source>Min. level</source>
        <translation>最小レベル</translation>
    </message>
    <message>
        <source>Act. level</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Max. level</source>
        <translation>最大レベル</translation>
    </message>
    <message>
        <source>Max. range</source>
        <translation>最大範囲</translation>
    </message>
    <message>
        <source>Min. alarm</source>
        <translation>最小アラーム</translation>
    </message>
    <message>
        <source>Max. alarm</source>
        <translation>最大アラーム</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>NS</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>RdmSetLockPinDialog</name>
    <message>
        <source>Old:</source>
        <translation>旧:</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>新:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>確認:</translation>
    </message>
</context>
<context>
    <name>RdmStatusMsgWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>アドバイザリ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save RDM status messages to XML file</source>
        <translation>RDM ステータスメッセージを XML ファイルに保存</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Print RDM status messages</source>
        <translation>RDM ステータスメッセージを印刷</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Save RDM status messages</source>
        <translation>RDM ステータスメッセージの保存</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML ファイル (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>RdmValueLineEdit</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 または 1</translation>
    </message>
    <message>
        <source>ASCI or Utf8 text</source>
        <translation>ASCII または UTF-8 テキスト</translation>
    </message>
    <message>
        <source>Decimal / 0x for HEX / 0b for BINARY</source>
        <translation>10進数 / 0x で16進数 / 0b で2進数</translation>
    </message>
</context>
<context>
    <name>SelectIpDialog</name>
    <message>
        <source>Netmask: %1, Broadcast: %2</source>
        <translation>ネットマスク: %1、ブロードキャスト: %2</translation>
    </message>
</context>
<context>
    <name>SelectIpDialogClass</name>
    <message>
        <source>Select IP</source>
        <translation>IP アドレスの選択</translation>
    </message>
    <message>
        <source>Use 255.255.255.255 as well</source>
        <translation>255.255.255.255 も使用する</translation>
    </message>
    <message>
        <source>Use Limited Broadcast ArtPoll</source>
        <translation>制限ブロードキャストで ArtPoll</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>Invalid port %1</source>
        <translation>無効なポート %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>接続されていません</translation>
    </message>
    <message>
        <source>The password is only sent over an encrypted connection (SSL/TLS or STARTTLS)</source>
        <translation>パスワードは暗号化された接続 (SSL/TLS または STARTTLS) でのみ送信されます</translation>
    </message>
    <message>
        <source>Invalid sender or recipient address</source>
        <translation>送信者または宛先のアドレスが無効です</translation>
    </message>
    <message>
        <source>Timed out after %1 ms</source>
        <translation>%1 ms でタイムアウトしました</translation>
    </message>
    <message>
        <source>Malformed reply from the server</source>
        <translation>サーバーからの応答が不正です</translation>
    </message>
    <message>
        <source>The server accepted no recipient</source>
        <translation>サーバーが受け付けた宛先がありません</translation>
    </message>
    <message>
        <source>The server does not offer STARTTLS</source>
        <translation>サーバーが STARTTLS に対応していません</translation>
    </message>
    <message>
        <source>Unexpected reply before the TLS handshake</source>
        <translation>TLS ハンドシェイクの前に予期しない応答がありました</translation>
    </message>
</context>
<context>
    <name>StramorLoadMonitor</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Stramor Load Monitor</source>
        <translation>Stramor 負荷モニター</translation>
    </message>
    <message>
        <source>Temp (C)</source>
        <translation>温度 (C)</translation>
    </message>
    <message>
        <source>Board temperature</source>
        <translation>基板温度</translation>
    </message>
    <message>
        <source>Phy temperature</source>
        <translation>PHY 温度</translation>
    </message>
    <message>
        <source>Phy 2 temperature</source>
        <translation>PHY 2 温度</translation>
    </message>
    <message>
        <source>Fan (rpm)</source>
        <translation>ファン (rpm)</translation>
    </message>
    <message>
        <source>Fan speed fan 1</source>
        <translation>ファン 1 の回転数</translation>
    </message>
    <message>
        <source>Fan speed fan 2</source>
        <translation>ファン 2 の回転数</translation>
    </message>
    <message>
        <source>Fan speed fan 3 (PoE)</source>
        <translation>ファン 3 の回転数 (PoE)</translation>
    </message>
    <message>
        <source>Fan speed fan 4 (PoE)</source>
        <translation>ファン 4 の回転数 (PoE)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>StramorPort</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>0 dropped</source>
        <translation>0 破棄</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>%1 Rx</source>
        <translation>%1 Rx</translation>
    </message>
    <message>
        <source>%1 Tx</source>
        <translation>%1 Tx</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>Kb</source>
        <translation>Kb</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>Mb</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
    <message>
        <source>Tb</source>
        <translation>Tb</translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <translation>%1 破棄</translation>
    </message>
</context>
<context>
    <name>StramorProfileList</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Error: Got no reply from device.
Please try again</source>
        <translation>エラー: 機器から応答がありません。
もう一度お試しください</translation>
    </message>
    <message>
        <source>Select a profile</source>
        <translation>プロファイルを選択</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>ファイル %1 を開けませんでした</translation>
    </message>
    <message>
        <source>Uploading firmware.
Please wait, this may take a while.</source>
        <translation>ファームウェアを送信しています。
しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Updating firmware.
This may take up to 3 minutes.</source>
        <translation>ファームウェアを更新しています。
最大 3 分かかることがあります。</translation>
    </message>
</context>
<context>
    <name>StramorSetupDialog</name>
    <message>
        <source>DUT IP:</source>
        <translation>被試験機のIP:</translation>
    </message>
    <message>
        <source>Sec IP:</source>
        <translation>第2 IP:</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>TOS IP %1</source>
        <translation>TOS IP %1</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>StramorTestBase</name>
    <message>
        <source>Disconnect program cable!</source>
        <translation>プログラミングケーブルを外してください！</translation>
    </message>
    <message>
        <source>Wait for serial console to come up and press enter in the serial console</source>
        <translation>シリアルコンソールが起動するのを待ち、シリアルコンソールでEnterキーを押してください</translation>
    </message>
    <message>
        <source>LED test</source>
        <translation>LEDテスト</translation>
    </message>
</context>
<context>
    <name>TessaraDeviceModel</name>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>TessaraDeviceWidget</name>
    <message>
        <source>Network Devices (%1)</source>
        <translation>ネットワークデバイス (%1)</translation>
    </message>
</context>
<context>
    <name>TestLab</name>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Eth-Railbx4 MKII</source>
        <translation>Eth-Railbx4 MKII</translation>
    </message>
    <message>
        <source>Stramor 12</source>
        <translation>Stramor 12</translation>
    </message>
    <message>
        <source>Stramor 14A</source>
        <translation>Stramor 14A</translation>
    </message>
    <message>
        <source>Stramor 16B</source>
        <translation>Stramor 16B</translation>
    </message>
    <message>
        <source>Stramor 16C</source>
        <translation>Stramor 16C</translation>
    </message>
    <message>
        <source>Relaybox8/Truss MkII</source>
        <translation>Relaybox8/Truss MkII</translation>
    </message>
    <message>
        <source>CRV0100055</source>
        <translation>CRV0100055</translation>
    </message>
    <message>
        <source>Stramor 26D</source>
        <translation>Stramor 26D</translation>
    </message>
    <message>
        <source>Kestrix 2.10</source>
        <translation>Kestrix 2.10</translation>
    </message>
    <message>
        <source>Kestrix 1.6</source>
        <translation>Kestrix 1.6</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Auto increment</source>
        <translation>自動インクリメント</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>TsraDmxNode</name>
    <message>
        <source>DMX port config</source>
        <translation>DMX ポート設定</translation>
    </message>
</context>
<context>
    <name>UniverseDmxView</name>
    <message>
        <source>Decimal</source>
        <translation>10進数</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16進数</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>フリッカー</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>オフセット:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>整列:</translation>
    </message>
    <message>
        <source>Bars:</source>
        <translation>バー:</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>色:</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About TessaraMonitor</source>
        <translation>TessaraMonitor について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;TessaraMonitor V %1 (%3 bit)&lt;/h3&gt;Build %7 of %4 at %5&lt;br/&gt;&lt;br/&gt;Copyright (C) 2010-%2 %6. All rights reserved.&lt;br/&gt;&lt;br/&gt;The program is provided AS IS with NO WARRANTY OF ANY KIND, INCLUDING THE WARRANTY OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.&lt;br/&gt;&lt;br/&gt;This program is built with Qt %8, available under the GNU LGPL version 3 from &lt;a href=&quot;https://www.qt.io/download-open-source&quot;&gt;qt.io&lt;/a&gt;.&lt;br/&gt;&lt;br/&gt;It uses these open-source components:&lt;br/&gt;&lt;a href=&quot;https://libzip.org/&quot;&gt;libzip&lt;/a&gt;, Copyright (C) the libzip authors, under the 3-clause BSD licence;&lt;br/&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt;, Copyright (C) the QtKeychain authors, under the modified BSD licence.</source>
        <translation>&lt;h3&gt;TessaraMonitor V %1 (%3 ビット)&lt;/h3&gt;ビルド %7 (%4 %5)&lt;br/&gt;&lt;br/&gt;Copyright (C) 2010-%2 %6. All rights reserved.&lt;br/&gt;&lt;br/&gt;本プログラムは「現状のまま」提供され、設計、商品性および特定目的への適合性の保証を含め、いかなる種類の保証もありません。&lt;br/&gt;&lt;br/&gt;本プログラムは Qt %8 で構築されています。Qt は GNU LGPL バージョン 3 の下で &lt;a href=&quot;https://www.qt.io/download-open-source&quot;&gt;qt.io&lt;/a&gt; から入手できます。&lt;br/&gt;&lt;br/&gt;使用しているオープンソースコンポーネント:&lt;br/&gt;&lt;a href=&quot;https://libzip.org/&quot;&gt;libzip&lt;/a&gt;、Copyright (C) libzip の作者、3 条項 BSD ライセンス&lt;br/&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt;、Copyright (C) QtKeychain の作者、修正 BSD ライセンス</translation>
    </message>
</context>
</TS>
