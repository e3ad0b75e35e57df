<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 네트워크 상태를 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Zelbar의 새 버전이 있습니다. 계속 플레이하려면 앱을 업데이트해 주세요.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>서버 점검 중입니다. 종료 예정:</translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>점검 중</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>곧 제공됩니다</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>시즌</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>스탠다드</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>타이틀 화면으로 돌아가시겠습니까?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>타이틀로 돌아가기</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>타이틀로</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>버라이어티</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>등급</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>컴퓨터 상대</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>하이 점프 주사위</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>이동 방법</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>게임 목표</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>반복</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>높은 주사위</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>조작 방법</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>더 관련성 높은 광고를 보여 드리기 위해 데이터가 사용됩니다.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>다시 하기</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>이 대국은 계속할 수 없습니다.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>나</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>선공</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>저장하지 못했습니다</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>리플레이 저장됨</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>무승부</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>패배</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>연결이 불안정해졌습니다.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>상대의 연결이 끊어졌습니다.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>상대가 기권했습니다.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>퍼펙트 게임!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>같은 국면이 네 번 나왔습니다.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>시간이 초과되었습니다.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>기권했습니다.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>승리</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>기권</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>지금 기권하면 이 대국은 패배로 처리됩니다.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>기권</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>대국을 기권하시겠습니까?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>경기를 아직 저장하지 못했습니다. 연결되면 전송합니다.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>경기를 저장할 수 없습니다.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>리플레이 저장</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Zelbar에서 대국을 했어요!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>생각 중...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>타이틀로</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>내 주사위를 누른 뒤 빛나는 칸을 눌러 움직이세요. 맨 끝 줄에서 골로 들어가거나 상대 주사위를 모두 덮으면 이깁니다.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>내 차례</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>점프</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>말 이동 방식</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>순간이동</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>이 이름은 사용할 수 없습니다. 이름은 1~16자이며, 공백만으로 이루어질 수 없고 탭, 줄 바꿈, 보이지 않는 문자를 포함할 수 없습니다.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>이름 변경</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>이번 시즌에는 아직 순위에 오른 플레이어가 없습니다.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>레이팅</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>연승</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>승리 수</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>집계 중...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>현재 연승</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>무승부</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>무승부 (선공)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>무승부 (후공)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>최장 연승</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>패배</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>패배 (선공)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>패배 (후공)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>퍼펙트 게임</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>위</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>레이팅</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>관전자 수</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>총 대국 수</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>명 중</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>승리</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>승리 (선공)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>승리 (후공)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>엔진이 본 당신의 승산</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>엔진이 이 대국을 평가하지 못했습니다.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>이 리플레이는 재생할 수 없습니다.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>상대</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>퍼펙트 게임</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>반복</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>기권</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>시간 초과</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>나</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>이 Google 계정은 이미 다른 플레이어와 연동되어 있습니다. 대신 그 플레이어로 로그인하시겠습니까?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>이미 연동된 계정</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Google 계정과 연동하면 데이터를 안전하게 지키고 다른 기기에서도 플레이할 수 있습니다.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>계정 연동에 실패했습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>계정이 연동되었습니다. 앱을 다시 시작해 주세요.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>연동 완료</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Google 계정과 연동되어 있습니다.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Google로 로그인</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>변경 사항을 적용하려면 앱을 다시 시작해야 합니다.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans CJK KR</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>시작할 수 없습니다.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>글꼴을 불러오는 중...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>연결 중...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>로그인됨: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>로그인 중...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Zelbar를 플레이해 주셔서 감사합니다! 앱을 평가해 주시겠어요?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>괜찮아요</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>지금 평가하기</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Zelbar가 즐거우신가요?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>저장된 리플레이를 읽을 수 없습니다. 파일은 따로 보관했으며 앞으로의 리플레이는 새로 저장됩니다.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>이 리플레이를 삭제하시겠습니까?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>리플레이 삭제</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>리플레이를 삭제할 수 없습니다.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>저장된 리플레이가 아직 없습니다. 대전 결과 화면에서 저장할 수 있습니다.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>자유</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>연습</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>룸</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>스탠다드</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>버라이어티</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>해당 룸이 존재하지 않습니다.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>잘못된 룸 ID입니다.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>이 룸의 대국은 아직 시작되지 않았습니다.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>보드</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>쉬움</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>어려움</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>몬테카를로</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>선공</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>상대</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>연습 경기</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>랜덤</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>후공</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>대칭</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>생각 시간(초)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>순서</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>룸을 만드는 중...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>상대를 찾는 중...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>룸을 찾는 중...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Zelbar 함께 해요! 이 ID로 내 룸에 들어오세요.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>상대를 기다리는 중...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>이전 대국에 대하여</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>광고에 대하여</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>연결이 끊어져 이전 대국은 이미 종료되었습니다.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>이전 대국으로 돌아가는 중...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>혼자 하기</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>자신의 주사위 하나를 원하는 방향으로 한 칸 움직입니다. 가장 먼 줄 뒤의 골에 도달하거나 상대의 주사위를 모두 덮으면 승리합니다.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>스탠다드 규칙</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation>연승</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>튜토리얼</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>같은 대국에서 너무 여러 번 나가서 그 대국으로 돌아갈 수 없습니다.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>보드에 특수 주사위와 장애물이 나타납니다. 골에 도달하거나 상대의 주사위를 모두 덮으면 승리합니다.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>버라이어티 규칙</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>로그인 실패</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>플레이어로 로그인할 수 없습니다. 다시 시도하거나 새 플레이어로 시작하세요(현재 진행 상황은 사라집니다).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>새 플레이어</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>기다리기</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>주사위 하나를 가장 먼 줄에서 그 뒤의 골로 넣거나, 상대의 주사위를 모두 덮으면 승리합니다.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>주사위는 여덟 방향 중 한 방향으로 한 칸 움직이며, 충분히 낮은 옆 더미 위로 올라갈 수 있습니다. 위에 다른 주사위가 있는 주사위는 움직일 수 없습니다.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>내 주사위를 탭하면 갈 수 있는 곳이 표시됩니다. 강조된 칸을 탭하면 그곳으로 이동합니다.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>같은 국면이 네 번째로 나오면 무승부로 경기가 끝납니다.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>일반 주사위는 높이 2까지의 더미에 오를 수 있습니다. 하이 점프 주사위는 높이 3까지, 로우 점프 주사위는 높이 1까지만 오릅니다.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>키 큰 주사위는 높이가 2입니다. 더미를 더 높게 만들고, 점프력보다 낮은 더미에 오를 수 있습니다.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>랭크 경기는 레이팅을 올리거나 내립니다. IRON부터 LEGEND까지의 등급은 시즌마다 레이팅을 따릅니다.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>쉬움과 몬테카를로는 게임을 익히기에 알맞습니다. 보통은 학습된 신경망으로 둡니다. 어려움은 그 신경망으로 앞수를 읽으며 짧은 필승 수순을 놓치지 않습니다. 가장 강한 상대입니다. 보통과 어려움은 5x6 보드에서만 둡니다.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>아직 아무것도 없습니다.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>공지</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Google 로그인이 취소되었습니다.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>아직 등록된 후원자가 없습니다.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>후원해 주신 분들께 감사드립니다</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>효과음</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>업데이트 확인 중 ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>준비 중 ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>이 페이지는 비어 있습니다. 이후 버전에서 추가됩니다.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>랭킹</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>전적</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>리플레이</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>뉴스</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>아직 이용할 수 없습니다</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>이 버전에서는 온라인 경기를 이용할 수 없습니다. 솔로 플레이는 오프라인에서 가능합니다.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>룸 매치</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>룸</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>솔로</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>랭크 경기</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>연결 불안정</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>주사위 윗면의 눈은 점프력입니다. 그 숫자보다 낮은 더미 위로 올라갈 수 있습니다.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>보드를 드래그하면 회전합니다. 아래의 화살표 버튼으로 시점을 좌우로 돌리고, 1, 2, 3으로 보는 각도를 고릅니다.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>레이팅 %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>서버 점검 중입니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>사진을 클립보드에 복사하고 %1(으)로 저장했습니다.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>사진을 %1(으)로 저장했습니다.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>팔로우</translation>
    </message>
</context>
</TS>
