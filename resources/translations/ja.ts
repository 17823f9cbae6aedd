<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>About this application</source>
        <translation>このアプリケーションについて</translation>
    </message>
    <message>
        <source>by</source>
        <translation>開発元:</translation>
    </message>
    <message>
        <source> (Rev </source>
        <translation> (リビジョン </translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>エリアにエラーがあります</translation>
    </message>
    <message>
        <source>Area is changed</source>
        <translation>エリアが変更されました</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>動作モードを保護1 + 警告1、2に変更し、マスタースレーブ機能を無効にしました。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小検出幅を70mmに変更しました。</translation>
    </message>
    <message>
        <source>Laser off mode is disabled.</source>
        <translation>レーザーオフモードを無効にしました。</translation>
    </message>
    <message>
        <source>Upside down configuration is disabled.</source>
        <translation>逆さ取付け設定を無効にしました。</translation>
    </message>
    <message>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>エンコーダ入力機能の誤差許容値を45%に変更しました。</translation>
    </message>
    <message>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>入力E有効設定はサポートされていないため、8パターン設定を無効にしました。</translation>
    </message>
    <message>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>サポートされていないエンコーダ速度を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>スキャンスキップ回数機能を無効にしました。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>最小検出幅を150mmに変更しました。</translation>
    </message>
    <message>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>リファレンス監視機能の応答時間を1秒に変更しました。</translation>
    </message>
    <message>
        <source>Ethernet information is reset to default.</source>
        <translation>イーサネット情報を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Encoder input function is disabled.</source>
        <translation>エンコーダ入力機能を無効にしました。</translation>
    </message>
    <message>
        <source>Auxiliary output function is disabled.</source>
        <translation>補助出力機能を無効にしました。</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>マスター/スレーブ通信エラーの個別設定を無効にしました。</translation>
    </message>
    <message>
        <source>Independent check function is disabled.</source>
        <translation>個別チェック機能を無効にしました。</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>動作モードを保護1 + 警告1、2に変更し、エンコーダ入力機能を無効にしました。</translation>
    </message>
    <message>
        <source>Use Encoder Input3,4 is disabled.</source>
        <translation>エンコーダ入力3、4の使用を無効にしました。</translation>
    </message>
    <message>
        <source>Rain/Dist filter is disabled.</source>
        <translation>雨/粉塵フィルタを無効にしました。</translation>
    </message>
    <message>
        <source>EDM is disabled.</source>
        <translation>EDMを無効にしました。</translation>
    </message>
    <message>
        <source>RV compatible mode is disabled.</source>
        <translation>RV互換モードを無効にしました。</translation>
    </message>
    <message>
        <source>Fixed input mode is disabled.</source>
        <translation>固定入力モードを無効にしました。</translation>
    </message>
    <message>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>TCP再送初期時間を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported EDM delay is reset to default.</source>
        <translation>サポートされていないEDM遅延時間を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported area input delay is reset to default.</source>
        <translation>サポートされていないエリア入力遅延を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported interlock delay is reset to default.</source>
        <translation>サポートされていないインターロック遅延時間を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>サポートされていないスキャンスキップ回数はデフォルトに戻されました。</translation>
    </message>
    <message>
        <source>Unsupported encoder pattern use type is reset to default.</source>
        <translation>サポートされていないエンコーダパターンの種類を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported muting setting is reset to default.</source>
        <translation>サポートされていないミューティング設定を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported start/restart mode is reset to default.</source>
        <translation>サポートされていない起動/再起動モードを初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported master slave setting is reset to default.</source>
        <translation>サポートされていないマスタースレーブ設定を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported minimum detection width is reset to default.</source>
        <translation>サポートされていない最小検出幅を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Regions of the areas are modified to the current operation mode.</source>
        <translation>エリアの領域を現在の動作モードに合わせて変更しました。</translation>
    </message>
    <message>
        <source>Unsupported FSoE slave address is reset to default.</source>
        <translation>サポートされていないFSoEスレーブアドレスを初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported reference monitor tolerance is reset to default.</source>
        <translation>サポートされていないリファレンスモニタの許容値を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported encoder input setting is reset to default.</source>
        <translation>サポートされていないエンコーダ入力設定を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Active area count is modified to the number of areas in the file.</source>
        <translation>有効エリア数をファイル内のエリア数に変更しました。</translation>
    </message>
    <message>
        <source>Active area count is reduced to the maximum of the current settings; the areas beyond it are removed.</source>
        <translation>有効エリア数を現在の設定の最大値に減らしました。それを超えるエリアを削除しました。</translation>
    </message>
</context>
<context>
    <name>AbstractFunctionReportSettingWidget</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>IN_E</source>
        <translation>IN_E</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>IN_B</source>
        <translation>IN_B</translation>
    </message>
    <message>
        <source>Encoder 1/2</source>
        <translation>エンコーダ 1/2</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>エンコーダ 3/4</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静的入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <source>Pattern settings</source>
        <translation>パターン設定</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>パターン数</translation>
    </message>
    <message>
        <source>Encoder3,4 use</source>
        <translation>エンコーダ3,4使用</translation>
    </message>
    <message>
        <source>Right side encoder</source>
        <translation>右側エンコーダ</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[カウント/cm]</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容誤差</translation>
    </message>
    <message>
        <source>Encoder 1 pulse count</source>
        <translation>エンコーダ1パルス数</translation>
    </message>
    <message>
        <source>Encoder 2 pulse count</source>
        <translation>エンコーダ2パルス数</translation>
    </message>
    <message>
        <source>Encoder 3 pulse count</source>
        <translation>エンコーダ3パルス数</translation>
    </message>
    <message>
        <source>Encoder 4 pulse count</source>
        <translation>エンコーダ4パルス数</translation>
    </message>
    <message>
        <source>Input for Encoder 3</source>
        <translation>エンコーダ3の入力</translation>
    </message>
    <message>
        <source>Input for Encoder 4</source>
        <translation>エンコーダ4の入力</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV幅</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>パターン種別</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>パターンコメント</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>独立チェック</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>角速度監視</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Velocity Range</source>
        <translation>速度範囲</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <source>Left
Encoder
Speed</source>
        <translation>左
エンコーダ
速度</translation>
    </message>
    <message>
        <source>Right
Encoder
Speed</source>
        <translation>右
エンコーダ
速度</translation>
    </message>
    <message>
        <source>Angular Velocity Calculator</source>
        <translation>角速度計算機</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <source>[cm / sec]</source>
        <translation>[cm / 秒]</translation>
    </message>
    <message>
        <source>[deg / sec]</source>
        <translation>[度 / 秒]</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>-2000 - 2000  [cm / sec]</source>
        <translation>-2000 - 2000  [cm / 秒]</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV幅</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Encoder 1, 2 Velocity</source>
        <translation>エンコーダ1, 2 速度</translation>
    </message>
    <message>
        <source>Encoder 3, 4 Velocity</source>
        <translation>エンコーダ3, 4 速度</translation>
    </message>
    <message>
        <source>Area %0</source>
        <translation>エリア%0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>変更を元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>変更をやり直す</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the current Area</source>
        <translation>現在のエリアをコピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut the current Area</source>
        <translation>現在のエリアを切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste into the current Area</source>
        <translation>現在のエリアに貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the current Area</source>
        <translation>現在のエリアを削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Delete All Areas</source>
        <translation>すべてのエリアを削除</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>エリア数</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Area Input Pattern</source>
        <translation>エリア入力パターン</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>エリアコメントからサポートされていない文字が削除されました。</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>スキャンスキップ回数機能は無効になりました。</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>サポートされていないスキャンスキップ回数はデフォルトに戻されました。</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>サポートされていない応答時間は最も近い値に戻されました。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小検出幅は70mmに変更されました。</translation>
    </message>
    <message>
        <source>Active area count is insufficient.</source>
        <translation>有効エリア数が不足しています。</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>エリア構成が無効です。</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>接続されたセンサーは現在の設定をサポートしていません。</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>ファイルは現在の設定をサポートしていません。</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>詳細はユーザーズマニュアルを参照してください。</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>XMLファイル形式はサポートされていません。</translation>
    </message>
    <message>
        <source>XML file could not be imported.</source>
        <translation>XMLファイルをインポートできませんでした。</translation>
    </message>
    <message>
        <source>Please check the content of the file.</source>
        <translation>ファイルの内容を確認してください。</translation>
    </message>
    <message>
        <source>XML file could not be exported.</source>
        <translation>XMLファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>XML file is imported successfully.</source>
        <translation>XMLファイルは正常にインポートされました。</translation>
    </message>
    <message>
        <source>Please verify imported data before proceeding.</source>
        <translation>続行する前にインポートされたデータを確認してください。</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A(Inv)</source>
        <translation>A(反転)</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B(Inv)</source>
        <translation>B(反転)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C(Inv)</source>
        <translation>C(反転)</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D(Inv)</source>
        <translation>D(反転)</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>E(Inv)</source>
        <translation>E(反転)</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>半径 : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度 : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>ステップ : %1</translation>
    </message>
</context>
<context>
    <name>AreaObject</name>
    <message>
        <source>Laser OFF</source>
        <translation>レーザーオフ</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation>エリアなし</translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation>レーザーオフ</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>リファレンスエリア</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>OFF応答時間</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容誤差</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>エリア番号</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>エリアコメント</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>スキャンスキップ数</translation>
    </message>
    <message>
        <source>Rain filter</source>
        <translation>雨フィルタ</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not used muting</source>
        <translation>未使用のミューティング</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <source>XML File</source>
        <translation>XMLファイル</translation>
    </message>
    <message>
        <source>Save XML file</source>
        <translation>XMLファイルを保存</translation>
    </message>
    <message>
        <source>Open XML file</source>
        <translation>XMLファイルを開く</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Area sequence settings (Enabled)</source>
        <translation>エリアシーケンス設定 (有効)</translation>
    </message>
    <message>
        <source>Select all combinations</source>
        <translation>すべての組み合わせを選択</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>移行先エリア</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>エリア%1から</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>エリアにエラーがあります</translation>
    </message>
    <message>
        <source>Area is valid</source>
        <translation>エリアは有効です</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <source>Teaching Control</source>
        <translation>ティーチング制御</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>オフセット:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>すべての点を表示</translation>
    </message>
    <message>
        <source>Teaching is applied to the full field view</source>
        <translation>ティーチングは全視野に適用されます</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>制御点 XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>制御点 極座標</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <source>Regions Settings</source>
        <translation>領域設定</translation>
    </message>
    <message>
        <source>Area comment:</source>
        <translation>エリアコメント:</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>文字数制限: 64文字</translation>
    </message>
    <message>
        <source>Scan skip count:</source>
        <translation>スキャンスキップ数:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>領域</translation>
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
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>不感帯の表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>残り</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Load from SD card</source>
        <translation>SDカードから読み込み</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Detailed Function</source>
        <translation>詳細機能</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Save to SD card</source>
        <translation>SDカードに保存</translation>
    </message>
    <message>
        <source>Read from sensor</source>
        <translation>センサから読み込み</translation>
    </message>
    <message>
        <source>Transmit to sensor</source>
        <translation>センサへ送信</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <source>Checked</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <source>Circle numeric input</source>
        <translation>円の数値入力</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>開き角</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>ConfirmWidget</name>
    <message>
        <source>Widget</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>プロジェクトレポートの保存</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>レポートファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>レポートファイルを保存しました。</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>レポートファイルを保存できませんでした。</translation>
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
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <source>Contamination status</source>
        <translation>汚れ状態</translation>
    </message>
    <message>
        <source>No contamination</source>
        <translation>汚れなし</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <source>Contamination error</source>
        <translation>汚れエラー</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
</context>
<context>
    <name>ControlsTableModel</name>
    <message>
        <source>Pt</source>
        <translation>点</translation>
    </message>
    <message>
        <source>X [mm]</source>
        <translation>X [mm]</translation>
    </message>
    <message>
        <source>R [mm]</source>
        <translation>R [mm]</translation>
    </message>
    <message>
        <source>Y [mm]</source>
        <translation>Y [mm]</translation>
    </message>
    <message>
        <source>Th [deg]</source>
        <translation>Th [度]</translation>
    </message>
</context>
<context>
    <name>DefinitionTexts</name>
    <message>
        <source>On delay</source>
        <translation>オン遅延</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>オフ遅延</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel</name>
    <message>
        <source>Protection%1</source>
        <translation>保護%1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>スレーブ</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>検出ログはありません</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Master/slave</source>
        <translation>マスター/スレーブ</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <source>Update time</source>
        <translation>更新時刻</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>直線の数値入力</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Multi-Line</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>Multi-Line numeric input</source>
        <translation>折れ線の数値入力</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>矩形の数値入力</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>円の数値入力</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>ティーチング</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
</context>
<context>
    <name>EDMSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>保護 1 - EDM 設定 (有効)</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>オン遅延</translation>
    </message>
    <message>
        <source>90 ms</source>
        <translation>90 ms</translation>
    </message>
    <message>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <source>300 ms</source>
        <translation>300 ms</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>オフ遅延</translation>
    </message>
    <message>
        <source>330 ms</source>
        <translation>330 ms</translation>
    </message>
    <message>
        <source>360 ms</source>
        <translation>360 ms</translation>
    </message>
    <message>
        <source>Protection 2 - EDM settings (Enabled)</source>
        <translation>保護 2 - EDM 設定 (有効)</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM 設定</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (有効)</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings</source>
        <translation>保護 1 - EDM 設定</translation>
    </message>
    <message>
        <source>Protection 2 - EDM settings</source>
        <translation>保護 2 - EDM 設定</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (無効)</translation>
    </message>
</context>
<context>
    <name>EncoderAngularSpeedTableModel</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Area %1%2</source>
        <translation>エリア%1%2</translation>
    </message>
    <message>
        <source> - %1</source>
        <translation> - %1</translation>
    </message>
</context>
<context>
    <name>EncoderDiagnosticWidget</name>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダー入力</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>[count/scan]</source>
        <translation>[カウント/スキャン]</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[度/秒]</translation>
    </message>
    <message>
        <source>Forward(+)</source>
        <translation>前進(+)</translation>
    </message>
    <message>
        <source>Reverse(-)</source>
        <translation>後退(-)</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>AGV status</source>
        <translation>AGV状態</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Final Velocity</source>
        <translation>最終速度</translation>
    </message>
    <message>
        <source>Final Angular Velocity</source>
        <translation>最終角速度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Pulse Count</source>
        <translation>パルス数</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>エンコーダー</translation>
    </message>
</context>
<context>
    <name>EncoderInputSettingWidget</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>A(Inv)</source>
        <translation>A(反転)</translation>
    </message>
    <message>
        <source>B(Inv)</source>
        <translation>B(反転)</translation>
    </message>
    <message>
        <source>E(Inv)</source>
        <translation>E(反転)</translation>
    </message>
    <message>
        <source>Pattern selection</source>
        <translation>パターン選択</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 パターン</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>スタティック入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>0 - %1 [%]</source>
        <translation>0 - %1 [%]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Encoder input settings (Enabled)</source>
        <translation>エンコーダ入力設定 (有効)</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>警告: 必要な安全距離が5mを超えないように速度を選択してください。</translation>
    </message>
    <message>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>警告: エンコーダパルスはマスタ設定と同じ値にする必要があります。</translation>
    </message>
    <message>
        <source>Encoder input 1,2 settings</source>
        <translation>エンコーダ入力1,2設定</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>誤差許容値</translation>
    </message>
    <message>
        <source>0 - 80 [%]</source>
        <translation>0 - 80 [%]</translation>
    </message>
    <message>
        <source>ENC signal</source>
        <translation>ENC信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>エンコーダ1パルス</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>エンコーダ2パルス</translation>
    </message>
    <message>
        <source>50 - 1000 [count/cm]</source>
        <translation>50 - 1000 [カウント/cm]</translation>
    </message>
    <message>
        <source>Min velocity : </source>
        <translation>最小速度 : </translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>Max velocity : </source>
        <translation>最大速度 : </translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>パターン数</translation>
    </message>
    <message>
        <source>Encoder input 3,4 settings</source>
        <translation>エンコーダ入力3,4設定</translation>
    </message>
    <message>
        <source>Encoder3 pulse</source>
        <translation>エンコーダ3パルス</translation>
    </message>
    <message>
        <source>Encoder4 pulse</source>
        <translation>エンコーダ4パルス</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>エンコーダ3の入力</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>エンコーダ4の入力</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>10 - 500 [cm]</source>
        <translation>10 - 500 [cm]</translation>
    </message>
    <message>
        <source>PatternComment</source>
        <translation>パターンコメント</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <source>Pattern %1</source>
        <translation>パターン%1</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静的入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSetting</name>
    <message>
        <source>Static input</source>
        <translation>静的入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <source>Velocity[cm/s]</source>
        <translation>速度[cm/s]</translation>
    </message>
    <message>
        <source>Angular Velocity[deg/s]</source>
        <translation>角速度[deg/s]</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>開始速度 [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>終了速度 [cm/sec]</translation>
    </message>
    <message>
        <source>Encoder1</source>
        <translation>エンコーダ1</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>エンコーダ速度</translation>
    </message>
    <message>
        <source>Encoder2</source>
        <translation>エンコーダ2</translation>
    </message>
    <message>
        <source>Encoder3</source>
        <translation>エンコーダ3</translation>
    </message>
    <message>
        <source>Encoder4</source>
        <translation>エンコーダ4</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <source>From velocity [deg/sec]</source>
        <translation>開始角速度 [deg/sec]</translation>
    </message>
    <message>
        <source>To velocity [deg/sec]</source>
        <translation>終了角速度 [deg/sec]</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>クリップボードにリストの容量を超えるレコードがあります</translation>
    </message>
    <message>
        <source>StackedWidget</source>
        <translation>StackedWidget</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input setting</source>
        <translation>スタティック入力設定</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>エリア選択</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告: -10～9 [cm/sec] の範囲の値は無効です。</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <source>Independent monitoring</source>
        <translation>独立監視</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>角速度監視</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>警告: 速度監視が無効です。
 エンコーダ間の速度の不一致は検出されません。</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>警告: 独立チェックが有効です。
 エンコーダ間の速度の不一致は検出されません。</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <source>Velocity devided count</source>
        <translation>速度分割数</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Angular velocity devided count</source>
        <translation>角速度分割数</translation>
    </message>
    <message>
        <source>AngularVelocityCalculator</source>
        <translation>角速度計算機</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>警告: -9～10 [cm/sec] の範囲の値は無効です。</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <source>Area %1%2</source>
        <translation>エリア%1%2</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>開始速度 [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>終了速度 [cm/sec]</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>選択エリア</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_MZC</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部システムエラー。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>メーカーによる対応が必要です。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信エラー。</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>マスターコントローラとの接続線を確認してください。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>センサ設定が完了していません。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>センサを再設定してください。</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>入力エリアが範囲外です。</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>有効エリア数の設定またはエリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>エリア入力信号の正転と反転が一致しません。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>エリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>現在のエリアシーケンス設定ではこのエリアに切り替えられません。</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>エリアシーケンス設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>エンコーダ速度が対応する最大速度を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder specification.</source>
        <translation>エンコーダの仕様を確認してください。</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>エンコーダ間の不一致が制限時間を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>エンコーダと設定を確認してください。</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>現在のエンコーダ速度に対するエリアが設定されていません。</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>この速度に対するエリアを設定してください。</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>選択された静的入力は未使用に設定されています。</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>エンコーダ設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>エンコーダ速度が設定された最大速度を超えています。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>モーターが不安定です。</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>周囲のノイズレベルと取付けを確認してください。</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>レーザーエラー。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>干渉信号を検出しました。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>周囲を確認し、干渉源を取り除いてください。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>動作温度エラー。</translation>
    </message>
    <message>
        <source>Check the operating temperature specification.</source>
        <translation>動作温度の仕様を確認してください。</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>電圧・電流供給エラー。</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>電源の仕様を確認してください。</translation>
    </message>
    <message>
        <source>Sensor reset input error.</source>
        <translation>センサリセット入力エラー。</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>リセット入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>通信リセット入力エラー。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距離に物体があるか、光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>物体を取り除くか、光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干渉エラー。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>取付けの向きを変更してください。</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>リセット入力の作動が制限を超えています。</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>コントローラを確認してください。</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>リファレンス物体までの距離が変化しました。</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>センサの位置ずれとリファレンス物体の有無を確認してください。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窓が外れているか、汚れています。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>光学窓を交換するか、清掃してください。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>交換後の光学窓の校正が完了していません。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>デバイスは工場出荷時の状態です。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>デバイスを設定してください。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>デバイス設定に関するエラー。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RV</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部システムエラー。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>メーカーによる対応が必要です。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>センサ設定が完了していません。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>センサを再設定してください。</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>入力エリアが範囲外です。</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>有効エリア数の設定またはエリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>エリア入力信号の正転と反転が一致しません。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>エリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>現在のエリアシーケンス設定ではこのエリアに切り替えられません。</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>エリアシーケンス設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>エンコーダ速度が対応する最大速度を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder specification.</source>
        <translation>エンコーダの仕様を確認してください。</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>エンコーダ間の不一致が制限時間を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>エンコーダと設定を確認してください。</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>現在のエンコーダ速度に対するエリアが設定されていません。</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>この速度に対するエリアを設定してください。</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>選択された静的入力は未使用に設定されています。</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>エンコーダ設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>エンコーダ速度が設定された最大速度を超えています。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>モーターが不安定です。</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>周囲のノイズレベルと取付けを確認してください。</translation>
    </message>
    <message>
        <source>Communication error between the master and slave units.</source>
        <translation>マスターユニットとスレーブユニット間の通信エラー。</translation>
    </message>
    <message>
        <source>Check the master/slave connection.</source>
        <translation>マスター/スレーブの接続を確認してください。</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>レーザーエラー。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>干渉信号を検出しました。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>周囲を確認し、干渉源を取り除いてください。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>動作温度エラー。</translation>
    </message>
    <message>
        <source>Check the operating temperature specification.</source>
        <translation>動作温度の仕様を確認してください。</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>電圧・電流供給エラー。</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>電源の仕様を確認してください。</translation>
    </message>
    <message>
        <source>OSSD current exceeds the specification.</source>
        <translation>OSSD電流が仕様を超えています。</translation>
    </message>
    <message>
        <source>Slave unit 1 is reporting error.</source>
        <translation>スレーブユニット1がエラーを報告しています。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 1.</source>
        <translation>スレーブユニット1のエラーコードを確認してください。</translation>
    </message>
    <message>
        <source>Slave unit 2 is reporting error.</source>
        <translation>スレーブユニット2がエラーを報告しています。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 2.</source>
        <translation>スレーブユニット2のエラーコードを確認してください。</translation>
    </message>
    <message>
        <source>Slave unit 3 is reporting error.</source>
        <translation>スレーブユニット3がエラーを報告しています。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 3.</source>
        <translation>スレーブユニット3のエラーコードを確認してください。</translation>
    </message>
    <message>
        <source>Master unit is reporting error.</source>
        <translation>マスターユニットがエラーを報告しています。</translation>
    </message>
    <message>
        <source>Check the error code on master unit.</source>
        <translation>マスターユニットのエラーコードを確認してください。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距離に物体があるか、光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>物体を取り除くか、光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干渉エラー。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>取付けの向きを変更してください。</translation>
    </message>
    <message>
        <source>SD card detection error.</source>
        <translation>SDカード検出エラー。</translation>
    </message>
    <message>
        <source>Remove the card and try again.</source>
        <translation>カードを取り外して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>OSSD(s) diagnostic error.</source>
        <translation>OSSD診断エラー。</translation>
    </message>
    <message>
        <source>Check the OSSD(s) connection.</source>
        <translation>OSSDの接続を確認してください。</translation>
    </message>
    <message>
        <source>EDM1 error.</source>
        <translation>EDM1エラー。</translation>
    </message>
    <message>
        <source>Check the controlled machine and signal connection.</source>
        <translation>制御対象の機械と信号の接続を確認してください。</translation>
    </message>
    <message>
        <source>EDM2 error.</source>
        <translation>EDM2エラー。</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>リセット入力の作動が制限を超えています。</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>コントローラを確認してください。</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>リファレンス物体までの距離が変化しました。</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>センサの位置ずれとリファレンス物体の有無を確認してください。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窓が外れているか、汚れています。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>光学窓を交換するか、清掃してください。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>交換後の光学窓の校正が完了していません。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>デバイスは工場出荷時の状態です。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>デバイスを設定してください。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>デバイス設定に関するエラー。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
    <message>
        <source>SD card initialization error.</source>
        <translation>SDカード初期化エラー。</translation>
    </message>
    <message>
        <source>SD card file content error.</source>
        <translation>SDカードのファイル内容エラー。</translation>
    </message>
    <message>
        <source>Check the setting file in the SD card.</source>
        <translation>SDカード内の設定ファイルを確認してください。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RVA</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部システムエラー。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>メーカーによる対応が必要です。</translation>
    </message>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>エンコーダが不安定です。ノイズまたはエンコーダの接続状態を確認してください。</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>エンコーダ間の不一致が制限時間を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>エンコーダと設定を確認してください。</translation>
    </message>
    <message>
        <source>Area input mode differs between master and slave. Please match the settings.</source>
        <translation>マスターとスレーブでエリア入力モードが異なります。設定を合わせてください。</translation>
    </message>
    <message>
        <source>Multuple masters are detected in the system, please check the configuration of all devices.</source>
        <translation>システム内に複数のマスターを検出しました。すべてのデバイスの設定を確認してください。</translation>
    </message>
    <message>
        <source>Operation mode setting is different on master and slave, please check the device configuration.</source>
        <translation>マスターとスレーブで動作モード設定が異なります。デバイス設定を確認してください。</translation>
    </message>
    <message>
        <source>Area count setting is different on master and slave, please check the device configuration.</source>
        <translation>マスターとスレーブでエリア数設定が異なります。デバイス設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder input settingis different on master and slave, please check the device configuration.</source>
        <translation>マスターとスレーブでエンコーダ入力設定が異なります。デバイス設定を確認してください。</translation>
    </message>
    <message>
        <source>Input E usage setting is different on master and slave, please check the device configuration.</source>
        <translation>マスターとスレーブで入力Eの使用設定が異なります。デバイス設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder pattern setting is different on master and slave, please check the device configuration</source>
        <translation>マスターとスレーブでエンコーダパターン設定が異なります。デバイス設定を確認してください</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>デバイス設定に関するエラー。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <source>No Errors</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>システムエラー</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation>イーサネット接続</translation>
    </message>
    <message>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>デバイスに接続</translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation>デバイスから切断</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <source>Please specify a folder!</source>
        <translation>フォルダを指定してください!</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>記録を開始</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>記録を停止</translation>
    </message>
    <message>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>保護出力オフの前後の
 記録時間</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Log recording.</source>
        <translation>記録中。</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>測定ファイルの保存</translation>
    </message>
</context>
<context>
    <name>FileAreaManager</name>
    <message>
        <source>No project file kind opens this file.</source>
        <translation>このファイルを開けるプロジェクトファイルの種類がありません。</translation>
    </message>
    <message>
        <source>No project file kind saves this file.</source>
        <translation>このファイルを保存できるプロジェクトファイルの種類がありません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>7桁のシリアル番号と8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>FoE settings</source>
        <translation>FoE設定</translation>
    </message>
    <message>
        <source>Device count:</source>
        <translation>デバイス数:</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Target devices:</source>
        <translation>対象デバイス:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <source>IP settings</source>
        <translation>IP設定</translation>
    </message>
    <message>
        <source>Exclude  IP address settings</source>
        <translation>IPアドレス設定を除外する</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>製品シリアル番号と8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>SD card settings</source>
        <translation>SDカード設定</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>クリップボードのレコード数がリストの容量を超えています</translation>
    </message>
    <message>
        <source>Select SD card</source>
        <translation>SDカードを選択</translation>
    </message>
    <message>
        <source>SD card settings could not be saved.</source>
        <translation>SDカード設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>FoE settings could not be saved.</source>
        <translation>FoE設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>転送に成功しました。</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>スレーブ %1</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>レーザーオフモード</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>保護1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Waring1, 2</source>
        <translation>保護1 + 警告1, 2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7セグメント表示</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>上下反転設定</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>補助出力</translation>
    </message>
    <message>
        <source>Auxiliary output1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <source>Auxiliary output2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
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
        <source>Reference monitor</source>
        <translation>リファレンスモニター</translation>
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
        <translation>マスター/スレーブ</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>現在のデバイス</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>スレーブ数</translation>
    </message>
    <message>
        <source>Use the OSSD output</source>
        <translation>OSSD出力を使用</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダー入力</translation>
    </message>
    <message>
        <source>Area configuration</source>
        <translation>エリア設定</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>スキャンスキップ数</translation>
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
        <source>Rain/Dist filter</source>
        <translation>雨/塵フィルター</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>FunctionReportWidget</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>ステータスのみ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>全ステップ距離</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[分]</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT通信を使用</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>オン遅延</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>オフ遅延</translation>
    </message>
    <message>
        <source>Reset/RES_REQ %1</source>
        <translation>Reset/RES_REQ %1</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>スタート/リスタート設定</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>マスタ/スレーブ通信エラー時の個別設定</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE %1</source>
        <translation>MUTING/OVERRIDE %1</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>入力間の時間間隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最大オーバーライド時間</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>検出設定</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP設定</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM設定</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>リファレンス監視設定</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>インターロック設定</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>ミューティング設定</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>エリアシーケンス設定</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>マスタ/スレーブ設定</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>レーザーオフモード</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7セグメント表示</translation>
    </message>
    <message>
        <source>Auxiliary output</source>
        <translation>補助出力</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <source>Reset Request</source>
        <translation>リセット要求</translation>
    </message>
    <message>
        <source>Muting Output</source>
        <translation>ミューティング出力</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>保護1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>保護1 + 警告1, 2</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>ターゲットモード</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>要求時</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信モード</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>データ種別</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容誤差</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>オフ応答時間</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>現在の機器</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>スレーブ数</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>スレーブ出力を使用</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスタ</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>スレーブ %1</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>移行先エリア</translation>
    </message>
    <message>
        <source>From area%1</source>
        <translation>エリア%1から</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <source>Sensing</source>
        <translation>センシング</translation>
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
        <source>Reference monitor</source>
        <translation>参照モニタ</translation>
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
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Pin assignment</source>
        <translation>ピン割り当て</translation>
    </message>
    <message>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>アクセス保護（垂直）用途では、変位を容易に検出できるよう、参照セグメントを両側に設定してください。</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>詳細はユーザーズマニュアルを参照してください。</translation>
    </message>
    <message>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>マスタースレーブ機能ではインターロック機能を使用する必要があります。</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>接続されたセンサは現在の設定をサポートしていません。</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>ファイルは現在の設定をサポートしていません。</translation>
    </message>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(反転)</translation>
    </message>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(反転)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(反転)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(反転)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(反転)</translation>
    </message>
    <message>
        <source>Reset Request1</source>
        <translation>リセット要求1</translation>
    </message>
    <message>
        <source>Reset Request2</source>
        <translation>リセット要求2</translation>
    </message>
    <message>
        <source>Muting Output1</source>
        <translation>ミューティング出力1</translation>
    </message>
    <message>
        <source>Muting Output2</source>
        <translation>ミューティング出力2</translation>
    </message>
</context>
<context>
    <name>GeneralReportWidget</name>
    <message>
        <source>Product identity</source>
        <translation>製品識別</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoEスレーブアドレス</translation>
    </message>
    <message>
        <source>Configuration ID (Complete settings)</source>
        <translation>コンフィグレーションID（全設定）</translation>
    </message>
    <message>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>コンフィグレーションID（IP設定と日付を除く）</translation>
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
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>センサー情報</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>イーサネット情報</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>製品識別名</translation>
    </message>
    <message>
        <source>Size limit : 64 characters </source>
        <translation>文字数制限 : 64 文字 </translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Size limit : 50 characters </source>
        <translation>文字数制限 : 50 文字 </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE スレーブアドレス</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>イーサネット情報</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP 再送タイムアウト</translation>
    </message>
    <message>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>警告: 1 秒未満の設定はネットワークトラフィックが増加し、ネットワークに影響する可能性があります。</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
</context>
<context>
    <name>IOTable</name>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(反転)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(反転)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(反転)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(反転)</translation>
    </message>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(反転)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
</context>
<context>
    <name>IOTableModel</name>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Status graph</source>
        <translation>状態グラフ</translation>
    </message>
</context>
<context>
    <name>IPAddressSetting</name>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP再送タイムアウト</translation>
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
    <name>InputOutputWidget</name>
    <message>
        <source>IOControl</source>
        <translation>IO制御</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>エリア番号</translation>
    </message>
    <message>
        <source>Error number</source>
        <translation>エラー番号</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <source>Pattern number</source>
        <translation>パターン番号</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>エラー詳細</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>エラー詳細</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[度/秒]</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Protection 1 - Interlock settings (Enabled)</source>
        <translation>保護 1 - インターロック設定 (有効)</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>リセット/RES_REQ 信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェア IO を使用</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4 秒</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 秒</translation>
    </message>
    <message>
        <source>Protection 2 - Interlock settings (Enabled)</source>
        <translation>保護 2 - インターロック設定 (有効)</translation>
    </message>
    <message>
        <source>Protection 3 - Interlock settings (Enabled)</source>
        <translation>保護 3 - インターロック設定 (有効)</translation>
    </message>
    <message>
        <source>Protection 4 - Interlock settings (Enabled)</source>
        <translation>保護 4 - インターロック設定 (有効)</translation>
    </message>
    <message>
        <source>Protection 5 - Interlock settings (Enabled)</source>
        <translation>保護 5 - インターロック設定 (有効)</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>インターロック設定</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (有効)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (無効)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <source>Area is confirmed</source>
        <translation>エリアは確認済みです</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <source>--Select area--</source>
        <translation>--エリアを選択--</translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation>エリア%1</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <source>Line numeric input</source>
        <translation>直線の数値入力</translation>
    </message>
    <message>
        <source>From</source>
        <translation>始点</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終点</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>First</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Retrieving the sensor settings from file...</source>
        <translation>ファイルからセンサ設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>Measurement file could not be opened.</source>
        <translation>測定ファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Please specify a file!</source>
        <translation>ファイルを指定してください!</translation>
    </message>
    <message>
        <source>Start recording to Log file</source>
        <translation>ログファイルへの記録を開始</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>記録を停止</translation>
    </message>
    <message>
        <source>Scan limit:</source>
        <translation>スキャン上限:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>Scan count:</source>
        <translation>スキャン数:</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>測定ファイルの保存</translation>
    </message>
    <message>
        <source>Log File (*.%1)</source>
        <translation>ログファイル (*.%1)</translation>
    </message>
    <message>
        <source>Saving the Sensor settings to file...</source>
        <translation>センサ設定をファイルに保存しています...</translation>
    </message>
    <message>
        <source>File could not be saved.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>%0 scans were saved.</source>
        <translation>%0 スキャンを保存しました。</translation>
    </message>
    <message>
        <source>%0 scans</source>
        <translation>%0 スキャン</translation>
    </message>
    <message>
        <source>%1 scans</source>
        <translation>%1 スキャン</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file.</source>
        <translation>ファイルへの書き込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>ファイルの読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The file could not be accessed.</source>
        <translation>ファイルにアクセスできませんでした。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>New...</source>
        <translation>新規...</translation>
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
        <source>Change Password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初期化</translation>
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
    <message>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>ツールバー2</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>シリアル接続</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>イーサネット接続</translation>
    </message>
    <message>
        <source>Optical Window Replacement</source>
        <translation>光学窓の交換</translation>
    </message>
    <message>
        <source>Initialization(including ethernet setting)</source>
        <translation>初期化(イーサネット設定を含む)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation>配線接続</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Qtについて</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>デバイス設定が完了していません！</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation>プロジェクトファイルまたは測定ファイルを開く</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>このファイルはサポートされていません。</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>アプリケーションはファイルから設定を読み込んでいます。</translation>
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
    <name>MasterSlaveSetting</name>
    <message>
        <source>Compatibility Mode</source>
        <translation>互換モード</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <source>Master slave settings (Enabled)</source>
        <translation>マスタースレーブ設定（有効）</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>現在のデバイス</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>スレーブ数</translation>
    </message>
    <message>
        <source>Compatibility Mode</source>
        <translation>互換モード</translation>
    </message>
    <message>
        <source>Warning: Settings of the slave units should match with the master unit.</source>
        <translation>警告：スレーブユニットの設定はマスターユニットと一致させてください。</translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <source>Target position is out of range.</source>
        <translation>目標位置が範囲外です。</translation>
    </message>
</context>
<context>
    <name>MinMaxSpinBox</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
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
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <source>Recorder</source>
        <translation>レコーダー</translation>
    </message>
    <message>
        <source>Event Recorder</source>
        <translation>イベントレコーダー</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Muti-Line Numeric Input</source>
        <translation>折れ線の数値入力</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>MultiLineTableModel</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>MutingSettingOnceWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Protection N - Muting Settings(Enabled)</source>
        <translation>保護 N - ミューティング設定 (有効)</translation>
    </message>
    <message>
        <source>Muting input Sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>入力間の時間間隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最大オーバーライド時間</translation>
    </message>
    <message>
        <source>Protection%1</source>
        <translation>保護%1</translation>
    </message>
    <message>
        <source>Muting Settings</source>
        <translation>ミューティング設定</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (有効)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (無効)</translation>
    </message>
</context>
<context>
    <name>MutingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>パラメータの取得に失敗しました。</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>センサがコンピュータから外れています。</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <source>Open Error</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Could not connect to sensor.</source>
        <translation>センサに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>キャリブレーションに失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>繰り返し失敗する場合は、ヘルプデスクにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No1</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>調整したパラメータが不正です。</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No4</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>調整したパラメータが不正です。</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No1</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>キャリブレーションに失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>繰り返し失敗する場合は、ヘルプデスクにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No3</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>キャリブレーションに失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>繰り返し失敗する場合は、ヘルプデスクにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No4</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>キャリブレーションに失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>繰り返し失敗する場合は、ヘルプデスクにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <source>Created files</source>
        <translation>作成されたファイル</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <source>Failed to create log file.</source>
        <translation>ログファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Preparing adjustment</source>
        <translation>調整の準備中</translation>
    </message>
    <message>
        <source>Updating adjusted parameters in sensor</source>
        <translation>調整済みパラメータをセンサーに書き込み中</translation>
    </message>
    <message>
        <source>Checking sensor parameters</source>
        <translation>センサーパラメータを確認中</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整中</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Ending adjustment</source>
        <translation>調整を終了中</translation>
    </message>
    <message>
        <source>Finished adjustment</source>
        <translation>調整完了</translation>
    </message>
    <message>
        <source>Failed adjustment</source>
        <translation>調整失敗</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>キャリブレーションに失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>繰り返し失敗する場合は、ヘルプデスクにお問い合わせください。</translation>
    </message>
    <message>
        <source>Sensor is in lockout state.</source>
        <translation>センサがロックアウト状態です。</translation>
    </message>
    <message>
        <source>Can not start adjustment.</source>
        <translation>調整を開始できません。</translation>
    </message>
</context>
<context>
    <name>OWR_RVSubstrateCheckMachine</name>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>センサがコンピュータから外れています。</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>パラメータの取得に失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_ReturnParameterMachine</name>
    <message>
        <source>Failed to write parameter.</source>
        <translation>パラメータの書き込みに失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>本アプリケーションで調整を行う前に、マスタ・スレーブ機能を無効にしてください。</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <source>Restoration file does not exist.</source>
        <translation>復元ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Failed to read restoration file.</source>
        <translation>復元ファイルの読み込みに失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <source>Failed to save sensor parameter.</source>
        <translation>センサパラメータの保存に失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>調整したパラメータが不正です。</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>キャリブレーションに失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>繰り返し失敗する場合は、ヘルプデスクにお問い合わせください。</translation>
    </message>
    <message>
        <source>Failed to write parameter.</source>
        <translation>パラメータの書き込みに失敗しました。</translation>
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
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>初期化中...</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>残り時間: 計算中...</translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation>%0 時間 </translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation>%0 分 </translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation>%0 秒</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>残り時間: 約 </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <source>Optical Window Replacement</source>
        <translation>光学窓の交換</translation>
    </message>
    <message>
        <source>Folder for saving restoration files</source>
        <translation>復元ファイルの保存フォルダ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;・Replace the new optical window at clean environment.&lt;/p&gt;&lt;p&gt;・Disable the master-slave function during the adjustment by this application.&lt;/p&gt;&lt;p&gt;・This application does not work when “CF” is displayed on the 7-segment display of KRM.&lt;/p&gt;&lt;p&gt; Refer to the troubleshooting for the error number.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;・新しい光学窓は清浄な環境で交換してください。&lt;/p&gt;&lt;p&gt;・本アプリケーションによる調整中はマスタースレーブ機能を無効にしてください。&lt;/p&gt;&lt;p&gt;・KRMの7セグメント表示に「CF」が表示されているときは本アプリケーションは動作しません。&lt;/p&gt;&lt;p&gt; エラー番号についてはトラブルシューティングを参照してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start
Calibration</source>
        <translation>キャリブレーション
開始</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダの選択</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Was not able to create restoration  files.</source>
        <translation>復元ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>復元ファイルの保存先は書き込み可能なフォルダにしてください。</translation>
    </message>
    <message>
        <source>Select Path Error</source>
        <translation>パス選択エラー</translation>
    </message>
    <message>
        <source>Folder not selected.</source>
        <translation>フォルダが選択されていません。</translation>
    </message>
    <message>
        <source>Folder not exists.</source>
        <translation>フォルダが存在しません。</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <source>Adjustment has been completed.</source>
        <translation>調整が完了しました。</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>再入力</translation>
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
        <source>Password not correct !</source>
        <translation>パスワードが正しくありません！</translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation>8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation>ログインするには8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation>パスワードが正しくありません！</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>新しいパスワードを入力し、確認のためにもう一度入力してください。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation>パスワードと確認用パスワードが一致しません。</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <source>Report File</source>
        <translation>レポートファイル</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>プロット領域</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保護1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保護2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>保護3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>保護4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>保護5</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>マウス位置</translation>
    </message>
    <message>
        <source>X : --</source>
        <translation>X : --</translation>
    </message>
    <message>
        <source>Y : --</source>
        <translation>Y : --</translation>
    </message>
    <message>
        <source>Radius : --</source>
        <translation>半径 : --</translation>
    </message>
    <message>
        <source>Angle : --</source>
        <translation>角度 : --</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>ステップ : --</translation>
    </message>
    <message>
        <source>Canvas rotation</source>
        <translation>キャンバスの回転</translation>
    </message>
    <message>
        <source>Canvas flip</source>
        <translation>キャンバスの反転</translation>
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
        <source>Zoom fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>更新開始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Save canvas image</source>
        <translation>キャンバス画像の保存</translation>
    </message>
    <message>
        <source>Image File (*.png)</source>
        <translation>画像ファイル (*.png)</translation>
    </message>
    <message>
        <source>The canvas image could not be saved as &quot;%1&quot;.</source>
        <translation>キャンバス画像を「%1」として保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>ChangeColor</source>
        <translation>色を変更</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>不感帯の表示</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Zone View</source>
        <translation>領域表示</translation>
    </message>
    <message>
        <source>Detection highlight</source>
        <translation>検出の強調表示</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>測定範囲</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>エラー検出</translation>
    </message>
</context>
<context>
    <name>ProjectAreaSections</name>
    <message>
        <source>The areas of the file are damaged: area number %1 is beyond the last area %2.</source>
        <translation>ファイルのエリアが破損しています: エリア番号 %1 は最後のエリア %2 を超えています。</translation>
    </message>
</context>
<context>
    <name>ProjectEncoderSection</name>
    <message>
        <source>The %1 of encoder pattern %2 cannot be stored in a project file as it is.</source>
        <translation>エンコーダパターン %2 の %1 はそのままではプロジェクトファイルに保存できません。</translation>
    </message>
</context>
<context>
    <name>ProjectLineWriter</name>
    <message>
        <source>&quot;%1&quot; holds characters that a project file cannot store; use Latin-1 characters only.</source>
        <translation>&quot;%1&quot; にはプロジェクトファイルに保存できない文字が含まれています。Latin-1の文字のみを使用してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which a project file cannot store.</source>
        <translation>&quot;%1&quot; には %2 が含まれており、プロジェクトファイルに保存できません。</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[分]</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT通信を使用</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェア IO を使用</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>保護1 + 警告1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>保護1, 2</translation>
    </message>
    <message>
        <source>Manual / Auto</source>
        <translation>手動 / 自動</translation>
    </message>
    <message>
        <source>Manual / Manual</source>
        <translation>手動 / 手動</translation>
    </message>
    <message>
        <source>Auto / Auto</source>
        <translation>自動 / 自動</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
    <message>
        <source>MUTING1 - MUTING2</source>
        <translation>MUTING1 - MUTING2</translation>
    </message>
    <message>
        <source>MUTING2 - MUTING1</source>
        <translation>MUTING2 - MUTING1</translation>
    </message>
    <message>
        <source>MUTING3 - MUTING4</source>
        <translation>MUTING3 - MUTING4</translation>
    </message>
    <message>
        <source>MUTING4 - MUTING3</source>
        <translation>MUTING4 - MUTING3</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>%0 [ms]</source>
        <translation>%0 [ms]</translation>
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
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>検出ログはありません</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新時刻</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>スレーブ %1</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>要求時</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>ターゲットモード</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>ステータスのみ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>全ステップ距離</translation>
    </message>
    <message>
        <source>Application information</source>
        <translation>アプリケーション情報</translation>
    </message>
    <message>
        <source>Application name</source>
        <translation>アプリケーション名</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>アプリケーションバージョン</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>シリアル接続</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>イーサネット接続</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Without IP configuration and Date</source>
        <translation>IP設定と日付を除く</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>製品識別</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Configuration ID</source>
        <translation>設定ID</translation>
    </message>
    <message>
        <source>Complete settings</source>
        <translation>全設定</translation>
    </message>
    <message>
        <source>Sensor infomation</source>
        <translation>センサー情報</translation>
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
        <source>Ethernet infomation</source>
        <translation>イーサネット情報</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>検出設定</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM設定</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>インターロック設定</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>ミューティング設定</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>エリアシーケンス設定</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>マスタースレーブ設定</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>スタート / リスタート設定</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保護1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保護2</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>オン遅延</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>オフ遅延</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>入力間の時間間隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最大オーバーライド時間</translation>
    </message>
    <message>
        <source>From areas</source>
        <translation>遷移元エリア</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>遷移先エリア</translation>
    </message>
    <message>
        <source>From
Area %0</source>
        <translation>遷移元
エリア %0</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>現在の機器</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>スレーブ出力を使用</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>スレーブ数</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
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
        <source>Area%0</source>
        <translation>エリア%0</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>エリアコメント</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[カウント/cm]</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>パターン数</translation>
    </message>
    <message>
        <source>Encoder 3/4 use</source>
        <translation>エンコーダ3/4使用</translation>
    </message>
    <message>
        <source>Encoder 1/2</source>
        <translation>エンコーダ1/2</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>エンコーダ3/4</translation>
    </message>
    <message>
        <source>Right side encoder</source>
        <translation>右側エンコーダ</translation>
    </message>
    <message>
        <source>Encoder 1/2 settings</source>
        <translation>エンコーダ1/2設定</translation>
    </message>
    <message>
        <source>Encoder1 pulse count</source>
        <translation>エンコーダ1パルス数</translation>
    </message>
    <message>
        <source>Encoder2 pulse count</source>
        <translation>エンコーダ2パルス数</translation>
    </message>
    <message>
        <source>Encoder 3/4 settings</source>
        <translation>エンコーダ3/4設定</translation>
    </message>
    <message>
        <source>Encoder3 pulse count</source>
        <translation>エンコーダ3パルス数</translation>
    </message>
    <message>
        <source>Encoder4 pulse count</source>
        <translation>エンコーダ4パルス数</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>エンコーダ3の入力</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>エンコーダ4の入力</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Pattern select</source>
        <translation>パターン選択</translation>
    </message>
    <message>
        <source>Use type</source>
        <translation>使用種別</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>パターンコメント</translation>
    </message>
    <message>
        <source>Not use</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static use</source>
        <translation>静的入力</translation>
    </message>
    <message>
        <source>Encoder use</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>選択エリア</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>監視</translation>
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
        <source>Encoder</source>
        <translation>エンコーダ</translation>
    </message>
    <message>
        <source>Selected area</source>
        <translation>選択エリア</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>レーザーオフモード</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7セグメント表示</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>スキャンスキップ回数</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>オフ応答時間</translation>
    </message>
    <message>
        <source>Without the date</source>
        <translation>日付を除く</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>マスター/スレーブ通信エラーの個別設定</translation>
    </message>
    <message>
        <source>StaticUse</source>
        <translation>静的入力</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>独立チェック</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoEスレーブアドレス</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP設定</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信モード</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>データ種別</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>リファレンス監視</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>角速度監視</translation>
    </message>
    <message>
        <source>From</source>
        <translation>始点</translation>
    </message>
    <message>
        <source>deg/s</source>
        <translation>deg/s</translation>
    </message>
    <message>
        <source>cm/s</source>
        <translation>cm/s</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終点</translation>
    </message>
</context>
<context>
    <name>RVA_SelectAreaComboBox</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Reference monitor settings (Enabled)</source>
        <translation>基準監視設定 (有効)</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>100 - 10000 [mm]</source>
        <translation>100 - 10000 [mm]</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>スキャンスキップ回数 %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>応答時間設定 x %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>デバイスの応答時間はスキャンスキップ回数の設定によって変わります。</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>オフ応答時間を選択すると、応答時間は動作エリアの応答時間になります。</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <source>Reference area</source>
        <translation>リファレンスエリア</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>警告: 応答時間を120ms未満に設定するには、すべてのスレーブユニットの保護出力を使用する必要があります。</translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>「オフ応答時間」を選択すると、応答時間は動作中エリアの応答時間に変わります。</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>応答時間設定 x %1</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>スキャンスキップ回数 %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>機器の応答時間はスキャンスキップ回数の設定に応じて変わります。</translation>
    </message>
    <message>
        <source>2.5 m</source>
        <translation>2.5 m</translation>
    </message>
    <message>
        <source>5.3 m</source>
        <translation>5.3 m</translation>
    </message>
    <message>
        <source>2.1 m</source>
        <translation>2.1 m</translation>
    </message>
    <message>
        <source>3.3 m</source>
        <translation>3.3 m</translation>
    </message>
    <message>
        <source>2.8 m</source>
        <translation>2.8 m</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
    <message>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>システムクリップボードにコピーされた未対応の文字は 0 にリセットされます。</translation>
    </message>
</context>
<context>
    <name>RegionViewForm</name>
    <message>
        <source>Region Settings</source>
        <translation>領域設定</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルタ</translation>
    </message>
    <message>
        <source>Rain / Dust Filter</source>
        <translation>雨 / 粉塵フィルタ</translation>
    </message>
    <message>
        <source>Min Detection</source>
        <translation>最小検出</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>100-10000 mm</source>
        <translation>100-10000 mm</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>オフ応答時間</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>制御点 XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>制御点 極座標</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>ティーチング</translation>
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
    <name>ReportWidget</name>
    <message>
        <source>Project report</source>
        <translation>プロジェクトレポート</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>エラーレポート</translation>
    </message>
    <message>
        <source>Detection log report</source>
        <translation>検出ログレポート</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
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
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>Ethernet通信では検出/エラーログは使用できません</translation>
    </message>
    <message>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>Ethernet通信ではログを削除できません</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>センサーはエラーログを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>センサーはエラーログをクリアできませんでした。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>センサーは検出ログを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>センサーは検出ログをクリアできませんでした。</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新時刻</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>プロジェクトレポートを保存</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>レポートファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>レポートファイルを保存しました。</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>レポートファイルを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>RwmProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
</context>
<context>
    <name>RwmkProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
</context>
<context>
    <name>RwmktProjectManager</name>
    <message>
        <source>SD card File</source>
        <translation>SDカードファイル</translation>
    </message>
</context>
<context>
    <name>RwtProjectManager</name>
    <message>
        <source>FoE File</source>
        <translation>FoEファイル</translation>
    </message>
    <message>
        <source>SD card File</source>
        <translation>SDカードファイル</translation>
    </message>
</context>
<context>
    <name>SafetyCatProjectReport</name>
    <message>
        <source>Protection1</source>
        <translation>保護1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保護2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>保護3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>保護4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>保護5</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>リファレンスエリア</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
</context>
<context>
    <name>SafetyMeasureFile05</name>
    <message>
        <source>The file holds a line longer than %1 MiB; it is not read further.</source>
        <translation>ファイルに %1 MiB を超える行があるため、これ以上読み込みません。</translation>
    </message>
</context>
<context>
    <name>SafetyProjectFile05</name>
    <message>
        <source>The file is larger than any project file (%1 MiB at most); it is not read.</source>
        <translation>ファイルがプロジェクトファイルの上限(最大 %1 MiB)を超えているため、読み込みません。</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The file holds a line longer than %1 MiB; it is not read further.</source>
        <translation>ファイルに %1 MiB を超える行があるため、これ以上読み込みません。</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保護1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保護2</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05_ver2_0</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保護1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保護2</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05_ver2_3</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
</context>
<context>
    <name>SelectAreaComboBox</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Area %0%1</source>
        <translation>エリア%0%1</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <source>Fixed Input Mode</source>
        <translation>固定入力モード</translation>
    </message>
    <message>
        <source>Pair Input Mode</source>
        <translation>ペア入力モード</translation>
    </message>
    <message>
        <source>Area Input Mode</source>
        <translation>エリア入力モード</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>検出設定</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Max protection distance: 2.1 m</source>
        <translation>最大保護距離: 2.1 m</translation>
    </message>
    <message>
        <source>Area input mode</source>
        <translation>エリア入力モード</translation>
    </message>
    <message>
        <source>Pair input mode</source>
        <translation>ペア入力モード</translation>
    </message>
    <message>
        <source>Fixed input mode</source>
        <translation>固定入力モード</translation>
    </message>
    <message>
        <source>Valid Input  Signals</source>
        <translation>有効入力信号</translation>
    </message>
    <message>
        <source>Fixed(ON) Input Signals</source>
        <translation>固定(ON)入力信号</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>警告: マスターユニットの有効エリア数は
 すべてのスレーブユニットと一致させてください。</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>30 ms</source>
        <translation>30 ms</translation>
    </message>
    <message>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <source>270 ms</source>
        <translation>270 ms</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <source>Laser off mode (Disabled)</source>
        <translation>レーザーオフモード (無効)</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>保護1 + 警告1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>保護1, 2</translation>
    </message>
    <message>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>警告: マスターユニットの動作モードは
 すべてのスレーブユニットと一致させてください。</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>上下反転設定 (無効)</translation>
    </message>
    <message>
        <source>Auxiliary Outputs</source>
        <translation>補助出力</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP 設定</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>要求時</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>ターゲットモード</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>データ種別</translation>
    </message>
    <message>
        <source>Status only (XR00)</source>
        <translation>ステータスのみ (XR00)</translation>
    </message>
    <message>
        <source>Status + Distance (AR02)</source>
        <translation>ステータス + 距離 (AR02)</translation>
    </message>
    <message>
        <source>Status + Distance + Intensity (AR04)</source>
        <translation>ステータス + 距離 + 強度 (AR04)</translation>
    </message>
    <message>
        <source>Status + Full step distance (AR07)</source>
        <translation>ステータス + 全ステップ距離 (AR07)</translation>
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
        <source>Reference monitor</source>
        <translation>基準監視</translation>
    </message>
    <message>
        <source>Laser off mode (Enabled)</source>
        <translation>レーザーオフモード (有効)</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>上下反転設定 (有効)</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>Ethernet information is invalid.</source>
        <translation>イーサネット情報が無効です。</translation>
    </message>
    <message>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>次のステップに進む前に、イーサネット情報を正しく設定してください。</translation>
    </message>
    <message>
        <source>Hints:</source>
        <translation>ヒント:</translation>
    </message>
    <message>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>各フィールドに &quot;0.0.0.0&quot; を含めないでください。</translation>
    </message>
    <message>
        <source>Subnet mask has to be contiguous.</source>
        <translation>サブネットマスクは連続している必要があります。</translation>
    </message>
    <message>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IPアドレスとデフォルトゲートウェイは異なる必要があります。</translation>
    </message>
    <message>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IPアドレスとデフォルトゲートウェイは同じローカルネットワーク内にある必要があります。</translation>
    </message>
    <message>
        <source>UDP setting is invalid.</source>
        <translation>UDP設定が無効です。</translation>
    </message>
    <message>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>次のステップに進む前に、UDP設定を正しく設定してください。</translation>
    </message>
    <message>
        <source>Area sequence setting is incomplete.</source>
        <translation>エリアシーケンス設定が不完全です。</translation>
    </message>
    <message>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>エリアシーケンスは各行に少なくとも1つのチェックを設定する必要があります。</translation>
    </message>
    <message>
        <source>Please check the configuration.</source>
        <translation>設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder input setting is incomplete.</source>
        <translation>エンコーダ入力設定が不完全です。</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>同じエリアが複数回使用されないようにエリアを割り当ててください。</translation>
    </message>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>エンコーダ入力には少なくとも1つのエンコーダ入力パターンを設定する必要があります。</translation>
    </message>
    <message>
        <source>At least one area must be set for encoder input settings.</source>
        <translation>エンコーダ入力設定には少なくとも1つのエリアを設定する必要があります。</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>-10～9 [cm/sec] の範囲外の速度値を選択してください。</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>-9～9 [cm/sec] の範囲外の速度値を選択してください。</translation>
    </message>
    <message>
        <source>Encoders 3 and 4 should be set up different input.</source>
        <translation>エンコーダ3と4には異なる入力を設定してください。</translation>
    </message>
    <message>
        <source>With encoders 3 and 4 in use, only patterns 1 to 4 can be encoder input patterns.</source>
        <translation>エンコーダ3、4を使用する場合、エンコーダ入力パターンにできるのはパターン1～4のみです。</translation>
    </message>
    <message>
        <source>Area configuration is incomplete.</source>
        <translation>エリア設定が不完全です。</translation>
    </message>
    <message>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>次のステップに進む前に、すべてのエリアを正しく設定してください。</translation>
    </message>
    <message>
        <source>All active protection areas should be properly configured.</source>
        <translation>有効なすべての保護エリアを正しく設定してください。</translation>
    </message>
    <message>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>参照エリアには、0.75度のセクションが1つ以上、または0.25度のセクションが2つ以上必要です。</translation>
    </message>
    <message>
        <source>Sections of Protection should be at least 1.75deg.</source>
        <translation>保護のセクションは1.75度以上である必要があります。</translation>
    </message>
    <message>
        <source>Sections of Warning should be at least 1.75deg or none.</source>
        <translation>警告のセクションは1.75度以上か、なしである必要があります。</translation>
    </message>
    <message>
        <source>Area must be set outside detection capability limited area.</source>
        <translation>エリアは検出能力制限エリアの外に設定する必要があります。</translation>
    </message>
    <message>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>エリア数を%1以上にすると、すべてのエリアの描画解像度が低下します。</translation>
    </message>
    <message>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>エリアの輪郭が粗くなり、エリアの形状が意図したものと異なる場合があります。</translation>
    </message>
    <message>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>センサに書き込む前に、エリアを十分に確認してください。</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>接続されているセンサは現在の設定に対応していません。</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>ファイルは現在の設定をサポートしていません。</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>Changing Password succeeded.</source>
        <translation>パスワードの変更に成功しました。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Transmission will be started.</source>
        <translation>送信を開始します。</translation>
    </message>
    <message>
        <source>Verification is not complete for all areas.</source>
        <translation>すべてのエリアの確認が完了していません。</translation>
    </message>
    <message>
        <source>Save will be started.</source>
        <translation>保存を開始します。</translation>
    </message>
    <message>
        <source>Transmission failed.</source>
        <translation>送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while starting communication.</source>
        <translation>通信の開始中に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>機能設定の設定中に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>基準エリアの設定中に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>保護エリアの設定中に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>警告エリアの設定中に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>ミューティングエリアの設定中に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while finishing communication.</source>
        <translation>通信の終了中に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>センサを再起動してください。</translation>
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
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>レーザーオフ</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>半径 : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度 : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>ステップ : %1</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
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
        <source>Supported</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>使用可能</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation>最小バージョン</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Initiating the transmission process...</source>
        <translation>送信処理を開始しています...</translation>
    </message>
    <message>
        <source>Transmission process initiated.</source>
        <translation>送信処理を開始しました。</translation>
    </message>
    <message>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>機能設定を送信・検証しています...</translation>
    </message>
    <message>
        <source>Fuctional settings transmission completed.</source>
        <translation>機能設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Transmitting and verifying reference area...</source>
        <translation>参照エリアを送信・検証しています...</translation>
    </message>
    <message>
        <source>Reference area settings transmission completed.</source>
        <translation>参照エリア設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Transmitting and verifying protection areas...</source>
        <translation>保護エリアを送信・検証しています...</translation>
    </message>
    <message>
        <source>Protection area settings transmission completed.</source>
        <translation>保護エリア設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Transmitting and verifying warning areas...</source>
        <translation>警告エリアを送信・検証しています...</translation>
    </message>
    <message>
        <source>Warning area settings transmission completed.</source>
        <translation>警告エリア設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>ミューティングエリアを送信・検証しています...</translation>
    </message>
    <message>
        <source>Muting area settings transmission completed.</source>
        <translation>ミューティングエリア設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Completing the transmission process.</source>
        <translation>送信処理を完了しています。</translation>
    </message>
    <message>
        <source>Transmission process completed.</source>
        <translation>送信処理が完了しました。</translation>
    </message>
    <message>
        <source>Restarting the sensor. Please wait.</source>
        <translation>センサを再起動しています。お待ちください。</translation>
    </message>
    <message>
        <source>Sensor is restarted.</source>
        <translation>センサが再起動しました。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>進捗: </translation>
    </message>
    <message>
        <source>Sensor restart was suspended.</source>
        <translation>センサの再起動は中断されました。</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>送信に成功しました。</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation>-- 再スキャンを押してください --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation>シリアル接続</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation>デバイスを接続</translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation>デバイスを切断</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Invalid setting block found.</source>
        <translation>無効な設定ブロックが見つかりました。</translation>
    </message>
    <message>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>設定ブロックに種類がありません[&quot;%1&quot;]</translation>
    </message>
    <message>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>設定[&quot;%2&quot;]のwidget_type[&quot;%1&quot;]はサポートされていません</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <source>Square numeric input</source>
        <translation>矩形の数値入力</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Dimention</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <source>Template file</source>
        <translation>テンプレートファイル</translation>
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
<context>
    <name>XmlProjectManager</name>
    <message>
        <source>XML File</source>
        <translation>XMLファイル</translation>
    </message>
</context>
</TS>
