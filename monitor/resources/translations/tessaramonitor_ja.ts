<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
    <name>DockTitleBar</name>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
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
    <name>TsraDmxNode</name>
    <message>
        <source>DMX port config</source>
        <translation>DMX ポート設定</translation>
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
