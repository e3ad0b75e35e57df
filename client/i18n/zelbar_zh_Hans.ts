<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>无法连接到服务器。请检查网络连接后重试。</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Zelbar 有新版本可用。请更新应用以继续游戏。</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>服务器正在维护中。预计恢复时间：</translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>维护中</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>敬请期待</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>加载中...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>赛季</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>要返回标题画面吗？</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>返回标题</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>返回标题</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>变体</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>段位</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>电脑对手</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>高跳骰子</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>移动方法</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>游戏目标</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>重复局面</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>高骰子</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>操作方法</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>您的数据将用于向您展示更相关的广告。</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>再来一局</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>此对局无法继续。</translation>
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
        <translation>保存失败</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>回放已保存</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>平局</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>你输了</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>连接变得不稳定。</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>对手已断开连接。</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>对手已认输。</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>完美胜利！</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>同一局面出现了四次。</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>时间到了。</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>你已认输。</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>你赢了</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>认输</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>如果现在认输，本局将判为失败。</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>认输</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>要认输吗？</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>对局暂时无法保存，连接恢复后将会发送。</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>无法保存对局。</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>保存回放</translation>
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
        <translation>返回标题</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>点击你的骰子，再点击高亮的格子来移动。从最远一排进入终点，或压住对手所有骰子即可获胜。</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>轮到你</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>跳跃</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>移动方式</translation>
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
        <translation>无法使用此名字。名字为 1 到 16 个字符，不能只有空格，也不能包含制表符、换行或不可见字符。</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>修改名字</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>本赛季还没有人上榜。</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>等级分</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>连胜</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>胜场</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>统计中...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>当前连胜</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>平局</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>平局（先手）</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>平局（后手）</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>最长连胜</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>负</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>负（先手）</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>负（后手）</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>完美胜利</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>名</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>等级分</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>观战人数</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>总对局数</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>人中</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>胜</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>胜（先手）</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>胜（后手）</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>引擎眼中你的胜算</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>引擎无法评估这局对局。</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>无法播放此回放。</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>断线</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>对手</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>完美胜利</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>重复局面</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>认输</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>超时</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>你</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>此 Google 账号已与其他玩家关联。要改为以该玩家身份登录吗？</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>账号已关联</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>将账号与 Google 关联，保护您的数据并可在其他设备上游戏。</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>账号关联失败。请稍后重试。</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>账号已关联。请重新启动应用。</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>关联成功</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>您的账号已与 Google 关联。</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>使用 Google 登录</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>制作人员</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>需要重新启动应用才能应用更改。</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>需要重新启动</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans CJK SC</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>无法启动。</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>正在加载字体...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>已登录：%1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>正在登录...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>感谢您游玩 Zelbar！愿意为本应用评分吗？</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>不用了</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>以后再说</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>立即评分</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>喜欢 Zelbar 吗？</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>无法读取已保存的回放。文件已另行保留，今后的回放会重新保存。</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>要删除此回放吗？</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>删除回放</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>无法删除回放。</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>还没有保存的回放。可以在对局结果界面保存。</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>变体</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>该房间不存在。</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>房间 ID 无效。</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>此房间的对局尚未开始。</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>蒙特卡洛</translation>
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
        <translation>对手</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>练习赛</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>后手</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>对称</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>思考时间（秒）</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>先后手</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>正在创建房间...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>正在寻找对手...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>正在查找房间...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>一起玩 Zelbar 吧！用这个 ID 加入我的房间。</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>正在等待对手...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>关于上一局</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>关于广告</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>由于断线，您的上一局已经结束。</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>正在返回上一局...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>单人游戏</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>将自己的一个骰子向任意方向移动一格。到达最远一排后方的终点，或覆盖对手的所有骰子即可获胜。</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>标准规则</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation>连胜</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>您多次离开同一对局，因此无法再返回该对局。</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>棋盘上会出现特殊骰子和障碍物。到达终点或覆盖对手的所有骰子即可获胜。</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>变体规则</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>登录失败</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>无法登录你的玩家。请重试，或以新玩家身份开始（当前进度将会丢失）。</translation>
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
        <translation>把你的一颗骰子从最远的一排送进后面的球门，或者压住对手的每一颗骰子。</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>骰子可向八个方向之一移动一格，并可爬上足够低的相邻骰子堆。上面压着其他骰子的骰子不能移动。</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>点按你的骰子查看可去的位置，再点按高亮的格子把它移过去。</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>同一局面第四次出现时，对局以平局结束。</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>普通骰子可爬上最高两层的骰子堆。高跳骰子可爬到三层，低跳骰子只能爬一层。</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>高骰子有两层高：它会让骰子堆变高，并能爬上低于其跳跃力的骰子堆。</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>排位赛会提高或降低你的积分。从 IRON 到 LEGEND 的段位随每个赛季的积分而定。</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>简单和蒙特卡洛适合熟悉游戏。普通用训练过的网络下棋。困难用同一个网络向前推算，绝不放过短的必胜步骤：它是最强的对手。普通和困难只在 5x6 棋盘上对战。</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>这里还没有内容。</translation>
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
        <translation>已取消使用 Google 登录。</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>暂无支持者。</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>感谢我们的支持者</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>正在检查更新 ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>正在准备 ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>此页面为空：将在游戏的后续版本中提供。</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>排行榜</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>战绩</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>回放</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>暂不可用</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>此版本暂不支持在线对战。单人游戏可离线进行。</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>房间对战</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>单人</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>排位赛</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>连接不稳定</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>骰子顶面的点数就是它的跳跃力：它能登上比这个数字低的骰子堆。</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>在棋盘上拖动即可旋转。底部的箭头按钮向左或向右旋转视角，1、2、3 选择观看角度。</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>积分 %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>服务器正在维护。请稍后再试。</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>图片已复制到剪贴板，并保存为 %1。</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>图片已保存为 %1。</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>关注我们</translation>
    </message>
</context>
</TS>
