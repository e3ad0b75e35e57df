<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>サーバーに接続できませんでした。通信環境を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Zelbarの新しいバージョンがあります。引き続き遊ぶにはアプリをアップデートしてください。</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>アップデートのお知らせ</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>ただいまメンテナンス中です。終了予定：</translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>メンテナンス中</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>近日公開</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>読み込み中...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>シーズン</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>タイトル画面に戻りますか？</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>タイトルに戻る</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>タイトルへ</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>バラエティ</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>段位について</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>コンピューターの対戦相手</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>ハイジャンプダイス</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>動かし方</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>ゲームの目的</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>千日手</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>背の高いダイス</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>操作方法</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>より関連性の高い広告を表示するためにデータを使用します。</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>もう一度</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>この対局は続行できませんでした。</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>先手</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>保存できませんでした</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>リプレイを保存しました</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>引き分け</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>敗北</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>通信が不安定になりました。</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>相手の接続が切れました。</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>相手が投了しました。</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>パーフェクトゲーム！</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>同じ局面が4回現れました。</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>時間切れです。</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>投了しました。</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>勝利</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>投了</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>今投了すると、この対局は負けになります。</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>投了する</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>投了しますか？</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>試合をまだ保存できませんでした。接続が戻ったら送信します。</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>試合を保存できませんでした。</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>リプレイを保存</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>シェア</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Zelbarで対局しました！</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>考え中...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>タイトルへ</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>自分のサイコロをタップし、光ったマスをタップして動かします。奥の列からゴールに入るか、相手のサイコロをすべて覆えば勝ちです。</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>あなたの番</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>コマの動き方</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>テレポート</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>この名前は使えません。名前は1〜16文字で、空白だけにはできず、タブ・改行・見えない文字は使えません。</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>名前を変更</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>今シーズンはまだ誰もランキングに入っていません。</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>レーティング</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>連勝</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>勝利数</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>集計中...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>現在の連勝</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>引き分け</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>引き分け（先手）</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>引き分け（後手）</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>最長連勝</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>負け</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>負け（先手）</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>負け（後手）</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>パーフェクトゲーム</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>位</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>レーティング</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>観戦者数</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>総対局数</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>人中</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>勝ち</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>勝ち（先手）</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>勝ち（後手）</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>エンジンが見たあなたの勝算</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>エンジンはこの対局を評価できませんでした。</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>このリプレイは再生できません。</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>相手</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>パーフェクトゲーム</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>千日手</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>投了</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>時間切れ</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>このGoogleアカウントは別のプレイヤーに連携済みです。代わりにそのプレイヤーでログインしますか？</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>連携済みのアカウントです</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Googleアカウントと連携すると、データを守り、ほかの端末でも遊べます。</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>アカウントの連携に失敗しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>アカウントを連携しました。アプリを再起動してください。</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>連携が完了しました</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Googleアカウントと連携済みです。</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Googleでログイン</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>変更を反映するにはアプリの再起動が必要です。</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans CJK JP</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>開始できませんでした。</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>フォントを読み込み中...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>接続中...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>サインイン済み: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>サインイン中...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Zelbarを遊んでいただきありがとうございます！アプリの評価をお願いできますか？</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>いいえ</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>評価する</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Zelbarを楽しんでいますか？</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>保存したリプレイを読み込めませんでした。ファイルは別に保管し、これからのリプレイは新しく保存されます。</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>このリプレイを削除しますか？</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>リプレイの削除</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>リプレイを削除できませんでした。</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>保存したリプレイはまだありません。対戦結果の画面から保存できます。</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>ルーム</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>バラエティ</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>そのルームは存在しません。</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>無効なルームIDです。</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>このルームの対局はまだ始まっていません。</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>かんたん</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>むずかしい</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>モンテカルロ</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>ふつう</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>先手</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>対戦相手</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>練習試合</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>後手</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>対称</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>持ち時間（秒）</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>手番</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>ルームを作成中...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>対戦相手を探しています...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>ルームを探しています...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Zelbarで遊ぼう！このIDで私のルームに参加してね。</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>対戦相手を待っています...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>前回の対局について</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>広告について</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>接続が切れたため、前回の対局はすでに終了しています。</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>前回の対局に戻っています...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>ひとりで遊ぶ</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>自分のダイスを好きな方向に1マス動かします。奥の列の先にあるゴールに到達するか、相手のダイスをすべて覆えば勝利です。</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>スタンダードルール</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation>連勝</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>同じ対局から何度も離脱したため、その対局には戻れません。</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>盤面に特殊なダイスや障害物が現れます。ゴールに到達するか、相手のダイスをすべて覆えば勝利です。</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>バラエティルール</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>サインインできません</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>プレイヤーにサインインできませんでした。再試行するか、新しいプレイヤーとして始めてください（現在の進行状況は失われます）。</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>新しいプレイヤー</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>待つ</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>自分のサイコロを一番奥の列からその先のゴールに入れるか、相手のサイコロをすべて覆えば勝ちです。</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>サイコロは8方向のいずれかに1マス動き、十分に低い隣の山の上に登ることができます。上に別のサイコロが乗っているサイコロは動けません。</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>自分のサイコロをタップすると移動できる場所が表示されます。光っているマスをタップするとそこへ移動します。</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>同じ局面が4回目に現れると、引き分けで対局が終わります。</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>普通のサイコロは高さ2までの山に登れます。ハイジャンプのサイコロは高さ3まで、ロージャンプのサイコロは高さ1までです。</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>背の高いサイコロは高さ2です。山を高くし、ジャンプ力より低い山に登れます。</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>レート戦でレーティングが上下します。IRON から LEGEND までのグレードはシーズンごとのレーティングで決まります。</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>かんたんとモンテカルロはゲームを覚えるのに向いています。ふつうは学習したネットワークで指します。むずかしいは同じネットワークで先を読み、短い必勝手順を見逃しません。いちばん強い相手です。ふつうとむずかしいは5x6の盤だけで対戦します。</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>まだ何もありません。</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>お知らせ</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Google でのサインインはキャンセルされました。</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>まだサポーターはいません。</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>サポーターの皆さまに感謝します</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>アップデートを確認中 ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>準備中 ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>このページは空です。今後のバージョンで追加されます。</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>ランキング</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>戦績</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>リプレイ</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>まだ利用できません</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>このバージョンではオンライン対戦は利用できません。ソロプレイはオフラインで遊べます。</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>ルームマッチ</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>ルーム</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>ソロ</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>レート戦</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>接続が不安定です</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>サイコロの上面の目はジャンプ力です。その数より低い山に登れます。</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>盤面をドラッグすると回転します。下の矢印ボタンで視点を左右に回し、1・2・3で見る角度を選べます。</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>レート %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>サーバーはメンテナンス中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>画像をクリップボードにコピーし、%1 に保存しました。</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>画像を %1 に保存しました。</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>フォロー</translation>
    </message>
</context>
</TS>
