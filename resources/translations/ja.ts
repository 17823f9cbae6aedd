<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source> (Rev </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>センサに接続中...</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.0.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Select File / Create File Version</source>
        <translation>ファイルの選択 / ファイルのバージョン</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Import Model/Version</source>
        <translation>インポート先のモデル/バージョン</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>このファイルはサポートされていません。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>モード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Sensor initialize</source>
        <translation>センサ初期化</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新規...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニタ</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Optical Window Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Initialization(including ethernet setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML file format</source>
        <translation>XMLファイル形式</translation>
    </message>
    <message>
        <source>About Application</source>
        <translation>アプリケーションについて</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>ログファイル</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>アプリケーションは設定を初期化しています。</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>センサ設定を初期化しています...</translation>
    </message>
    <message>
        <source>Template file could not be opened.</source>
        <translation>テンプレートファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation>アプリケーションはファイルを開いています。</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>プロジェクトファイルを開く</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>ログ再生にはセンサとの切断が必要です。</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>切断しますか?</translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation>測定ファイルを開く</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation type="unfinished">このファイルはサポートされていません。</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>ファイルから設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation>プロジェクトを開けませんでした。</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>プロジェクトファイルを保存</translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation>設定をファイルに保存しています...</translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation>プロジェクトを保存できませんでした</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>ファイルは現在の設定をサポートしていません。</translation>
    </message>
    <message>
        <source>The application is transitioning to Start screen.</source>
        <translation>アプリケーションはスタート画面に移行しています。</translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation>アプリケーションはセンサに接続できませんでした。</translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation>リファレンスエリアを読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation>保護エリアを読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation>警告エリアを読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation>ミューティングエリアを読み込んでいます。</translation>
    </message>
    <message>
        <source>The configuration is incomplete!</source>
        <translation>設定が完了していません！</translation>
    </message>
    <message>
        <source>Please redo the configuration using USB communication.</source>
        <translation>USB通信で設定をやり直してください。</translation>
    </message>
    <message>
        <source>This sensor does not support Ethernet communication to write settings.</source>
        <translation>このセンサはEthernet通信による設定の書き込みに対応していません。</translation>
    </message>
    <message>
        <source>Disconnects the connection.</source>
        <translation>接続を切断します。</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation>センサ接続中</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>センサ未接続</translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation>センサは設定モードです。</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>センサを切断すると、以前の設定で通常動作を続けます。</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>センサとの通信に失敗しました。</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>センサを再起動してください。</translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>センサがコンピュータから取り外されました。
アプリケーションは接続を閉じます。</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>アプリケーションはモニタモードに移行します。</translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation>アプリケーションは編集モードに移行します。</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>センサから設定を読み込みますか？</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation>アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation>アプリケーションはセンサから設定を読み込みます。</translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation>センサを初期化します。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>工場出荷時の状態に初期化しています...</translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation>センサを初期化しました。</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>センサの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor sepcification.</source>
        <translation>接続されたセンサはサポートされていません。
センサの仕様を確認してください。</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>接続されたセンサはサポートされていません。</translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>このアプリケーションは接続されたセンサのバージョンに対応していません。</translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation>アプリケーションを最新バージョンに更新してください。</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>選択された言語のマニュアルがありません。</translation>
    </message>
    <message>
        <source>Manual file could not be opened.</source>
        <translation>マニュアルファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">フォーム</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニタ</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>診断</translation>
    </message>
</context>
<context>
    <name>OfflineConfigurationReader</name>
    <message>
        <source>Select SD card</source>
        <translation>SDカードを選択</translation>
    </message>
    <message>
        <source>SD Card File</source>
        <translation>SDカードファイル</translation>
    </message>
    <message>
        <source>SD card settings could not be opened.</source>
        <translation>SDカードの設定を開けませんでした。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>FoE settings could not be opened.</source>
        <translation>FoEの設定を開けませんでした。</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>ファイルから設定を取得しています...</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <source>Initialization</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>再入力</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>パスワードが空です。</translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation>パスワードは8文字必要です。</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Safety Laser Scanner</source>
        <translation>セーフティレーザスキャナ</translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation>設定レポート</translation>
    </message>
    <message>
        <source>Sensor Report</source>
        <translation>センサレポート</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>アプリケーション情報</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>機能設定</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>マスタースレーブ</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>参照監視設定</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>参照エリア</translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation>エラーログ</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新のエラーはリストの最後に表示されます。</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>電源投入後のエラー</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>電源投入前のエラー</translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation>検出ログ</translation>
    </message>
</context>
<context>
    <name>ReportVariableTalbeBaseEncoder</name>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>開始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>終了速度</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>角速度監視</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>アクセス保護(垂直)用途では、変位を検出しやすいように基準セグメントを両側に設定してください。</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>詳細はユーザーズマニュアルを参照してください。</translation>
    </message>
</context>
<context>
    <name>SensorInformation</name>
    <message>
        <source>Sensor information</source>
        <translation>センサ情報</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Sensor status</source>
        <translation>センサ状態</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SDカード状態</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>Disconnection state</source>
        <translation>切断状態</translation>
    </message>
    <message>
        <source>Connected state</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation>検出テーブル</translation>
    </message>
    <message>
        <source>Log table</source>
        <translation>ログテーブル</translation>
    </message>
    <message>
        <source>Plot Panel</source>
        <translation>プロットパネル</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">インポート</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>対応</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation>プロジェクトファイル
または測定ファイルを開く</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation>配線接続</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>色名</translation>
    </message>
    <message>
        <source>Brown: +24V DC: Power</source>
        <translation>茶: +24V DC: 電源</translation>
    </message>
    <message>
        <source>Blue: 0V DC: Power</source>
        <translation>青: 0V DC: 電源</translation>
    </message>
    <message>
        <source>Red: OSSD1: Output</source>
        <translation>赤: OSSD1: 出力</translation>
    </message>
    <message>
        <source>Yellow: OSSD2: Output</source>
        <translation>黄: OSSD2: 出力</translation>
    </message>
    <message>
        <source>Red/Black: WARNING1/OSSD3: Output</source>
        <translation>赤/黒: WARNING1/OSSD3: 出力</translation>
    </message>
    <message>
        <source>Yellow/Black: WARNING2/OSSD4: Output</source>
        <translation>黄/黒: WARNING2/OSSD4: 出力</translation>
    </message>
    <message>
        <source>Purple: IN_A: Input</source>
        <translation>紫: IN_A: 入力</translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3: Input</source>
        <translation>灰: IN_B/MUTING3: 入力</translation>
    </message>
    <message>
        <source>White: IN_C/OVERRIDE1/ENC1_A: Input</source>
        <translation>白: IN_C/OVERRIDE1/ENC1_A: 入力</translation>
    </message>
    <message>
        <source>Pink: IN_D/MUTING1/ENC1_B: Input</source>
        <translation>ピンク: IN_D/MUTING1/ENC1_B: 入力</translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1: Input</source>
        <translation>緑: IN_E/EDM1: 入力</translation>
    </message>
    <message>
        <source>Purple/Black: IN_A(Inv): Input</source>
        <translation>紫/黒: IN_A(Inv): 入力</translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4: Input</source>
        <translation>灰/黒: IN_B(Inv)/MUTING4: 入力</translation>
    </message>
    <message>
        <source>White/Black: IN_C(Inv)/OVERRIDE2/ENC2_A: Input</source>
        <translation>白/黒: IN_C(Inv)/OVERRIDE2/ENC2_A: 入力</translation>
    </message>
    <message>
        <source>Pink/Black: IN_D(Inv)/MUTING2/ENC2_B: Input</source>
        <translation>ピンク/黒: IN_D(Inv)/MUTING2/ENC2_B: 入力</translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2: Input</source>
        <translation>緑/黒: IN_E(Inv)/EDM2: 入力</translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1: Input</source>
        <translation>黄/緑: RESET1: 入力</translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2: Input</source>
        <translation>黄/青: RESET2: 入力</translation>
    </message>
    <message>
        <source>Orange: RES_REQ1/MUT_OUT1/AUX_OUT1: Output</source>
        <translation>橙: RES_REQ1/MUT_OUT1/AUX_OUT1: 出力</translation>
    </message>
    <message>
        <source>Orange/Black: RES_REQ2/MUT_OUT2/AUX_OUT2: Output</source>
        <translation>橙/黒: RES_REQ2/MUT_OUT2/AUX_OUT2: 出力</translation>
    </message>
    <message>
        <source>White/Blue: RS485+: Input/Output</source>
        <translation>白/青: RS485+: 入出力</translation>
    </message>
    <message>
        <source>White/Red: RS485-: Input/Output</source>
        <translation>白/赤: RS485-: 入出力</translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input</source>
        <translation>灰: IN_B/MUTING3/ENC3_A/ENC4_A: 入力</translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1/ENC3_A/ENC4_A: Input</source>
        <translation>緑: IN_E/EDM1/ENC3_A/ENC4_A: 入力</translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Input</source>
        <translation>灰/黒: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: 入力</translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Input</source>
        <translation>緑/黒: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: 入力</translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1/ENC3_A/ENC4_A: Input</source>
        <translation>黄/緑: RESET1/ENC3_A/ENC4_A: 入力</translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2/ENC3_B/ENC4_B: Input</source>
        <translation>黄/青: RESET2/ENC3_B/ENC4_B: 入力</translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation>配線図を保存</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDFファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>単一ページ表示</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>見開きページ表示</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>全ページの概要を表示</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
</TS>
