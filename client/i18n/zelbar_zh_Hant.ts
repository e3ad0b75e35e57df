<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>無法連線到伺服器。請檢查網路連線後再試一次。</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Zelbar 有新版本可用。請更新應用程式以繼續遊戲。</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>伺服器正在維護中。預計恢復時間：</translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>維護中</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>敬請期待</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>載入中...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>賽季</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>要返回標題畫面嗎？</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>返回標題</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>返回標題</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>變化</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>段位</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>電腦對手</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>高跳骰子</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>移動方式</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>遊戲目標</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>重複局面</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>高骰子</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>操作方式</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>您的資料將用於向您顯示更相關的廣告。</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>再來一局</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>此對局無法繼續。</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>你</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>先手</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>重播已儲存</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>平手</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>你輸了</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>連線變得不穩定。</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>對手已中斷連線。</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>對手已認輸。</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>完美勝利！</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>同一局面出現了四次。</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>時間到了。</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>你已認輸。</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>你贏了</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>認輸</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>如果現在認輸，本局將判定為落敗。</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>認輸</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>要認輸嗎？</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>對局暫時無法儲存，連線恢復後將會傳送。</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>無法儲存對局。</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>儲存重播</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>我在 Zelbar 下了一局！</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>思考中...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>返回標題</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>點擊你的骰子，再點擊發亮的格子來移動。從最遠一排進入終點，或壓住對手所有骰子即可獲勝。</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>輪到你</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>跳躍</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>移動方式</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>瞬移</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>無法使用此名字。名字為 1 到 16 個字元，不能只有空格，也不能包含定位字元、換行或不可見字元。</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>修改名字</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>本賽季還沒有人上榜。</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>積分</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>連勝</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>勝場</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>統計中...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>目前連勝</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>和局</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>和局（先手）</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>和局（後手）</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>最長連勝</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>敗</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>敗（先手）</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>敗（後手）</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>完美勝利</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>名</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>積分</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>觀戰人數</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>總對局數</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>人中</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>勝</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>勝（先手）</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>勝（後手）</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>引擎眼中你的勝算</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>引擎無法評估這局對局。</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>無法播放此重播。</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>斷線</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>對手</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>完美勝利</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>重複局面</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>認輸</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>超時</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>你</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>此 Google 帳號已與其他玩家連結。要改以該玩家身分登入嗎？</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>帳號已連結</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>將帳號與 Google 連結，保護您的資料並可在其他裝置上遊玩。</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>帳號連結失敗。請稍後再試。</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>帳號已連結。請重新啟動應用程式。</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>連結成功</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>您的帳號已與 Google 連結。</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>使用 Google 登入</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>製作團隊</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>需要重新啟動應用程式才能套用變更。</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>需要重新啟動</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans CJK TC</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>無法啟動。</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>正在載入字型...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>正在連線...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>已登入：%1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>正在登入...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>感謝您遊玩 Zelbar！願意為本應用程式評分嗎？</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>不用了</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>稍後再說</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>立即評分</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>喜歡 Zelbar 嗎？</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>無法讀取已儲存的重播。檔案已另行保留，之後的重播會重新儲存。</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>要刪除這個重播嗎？</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>刪除重播</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>無法刪除重播。</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>還沒有儲存的重播。可以在對局結果畫面儲存。</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>房間</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>變化</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>該房間不存在。</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>房間 ID 無效。</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>此房間的對局尚未開始。</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>棋盤</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>簡單</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>困難</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>蒙地卡羅</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>先手</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>對手</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>練習賽</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>隨機</translation>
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
        <translation>對稱</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>思考時間（秒）</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>先後手</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>正在建立房間...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>正在尋找對手...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>正在尋找房間...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>一起玩 Zelbar 吧！用這個 ID 加入我的房間。</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>正在等待對手...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>關於上一局</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>關於廣告</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>由於斷線，您的上一局已經結束。</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>正在返回上一局...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>單人遊戲</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>將自己的一顆骰子往任意方向移動一格。抵達最遠一排後方的終點，或蓋住對手所有的骰子即可獲勝。</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>標準規則</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation>連勝</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>教學</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>您多次離開同一對局，因此無法再返回該對局。</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>棋盤上會出現特殊骰子和障礙物。抵達終點或蓋住對手所有的骰子即可獲勝。</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>變化規則</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>登入失敗</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>無法登入你的玩家。請重試，或以新玩家身分開始（目前進度將會遺失）。</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>新玩家</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>把你的一顆骰子從最遠的一排送進後面的球門，或者壓住對手的每一顆骰子。</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>骰子可向八個方向之一移動一格，並可爬上夠低的相鄰骰子堆。上面壓著其他骰子的骰子不能移動。</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>點按你的骰子查看可去的位置，再點按亮起的格子把它移過去。</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>同一局面第四次出現時，對局以平手結束。</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>普通骰子可爬上最高兩層的骰子堆。高跳骰子可爬到三層，低跳骰子只能爬一層。</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>高骰子有兩層高：它會讓骰子堆變高，並能爬上低於其跳躍力的骰子堆。</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>排位賽會提高或降低你的積分。從 IRON 到 LEGEND 的段位隨每個賽季的積分而定。</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>簡單和蒙地卡羅適合熟悉遊戲。普通以訓練過的網路下棋。困難以同一個網路向前推算，絕不放過短的必勝步驟：它是最強的對手。普通和困難只在 5x6 棋盤上對戰。</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>這裡還沒有內容。</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>公告</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>已取消使用 Google 登入。</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>暫無支持者。</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>感謝我們的支持者</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>開</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>正在檢查更新 ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>正在準備 ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>此頁面為空：將在遊戲的後續版本中提供。</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>排行榜</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>戰績</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>重播</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>新聞</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>暫不可用</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>此版本暫不支援線上對戰。單人遊戲可離線進行。</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>房間對戰</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>房間</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>規則</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>單人</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>排位賽</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>連線不穩定</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>骰子頂面的點數就是它的跳躍力：它能登上比這個數字低的骰子堆。</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>在棋盤上拖曳即可旋轉。底部的箭頭按鈕向左或向右旋轉視角，1、2、3 選擇觀看角度。</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>積分 %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>伺服器正在維護。請稍後再試。</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>圖片已複製到剪貼簿，並儲存為 %1。</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>圖片已儲存為 %1。</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>關注我們</translation>
    </message>
</context>
</TS>
