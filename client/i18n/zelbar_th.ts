<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Zelbar มีเวอร์ชันใหม่แล้ว โปรดอัปเดตแอปเพื่อเล่นต่อ</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>ต้องอัปเดต</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>เซิร์ฟเวอร์อยู่ระหว่างการปรับปรุง จะกลับมาในเวลา </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>อยู่ระหว่างการปรับปรุง</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>เร็วๆ นี้</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>กำลังโหลด ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>ซีซัน</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>ต้องการกลับไปยังหน้าจอหลักหรือไม่?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>กลับไปหน้าหลัก</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>ไปหน้าหลัก</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>วาไรตี้</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>ระดับ</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>คู่แข่งคอมพิวเตอร์</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>ลูกเต๋ากระโดดสูง</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>วิธีเดิน</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>เป้าหมาย</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>ตำแหน่งซ้ำ</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>ลูกเต๋าสูง</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>การควบคุม</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>ข้อมูลของคุณใช้เพื่อแสดงโฆษณาที่ตรงกับคุณมากขึ้น</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>อีกครั้ง</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>ไม่สามารถเล่นแมตช์นี้ต่อได้</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>คุณ</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>เดินก่อน</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>บันทึกรีเพลย์แล้ว</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>เสมอ</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>คุณแพ้</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>การเชื่อมต่อไม่เสถียร</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>การเชื่อมต่อของคู่แข่งขาดหาย</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>คู่แข่งยอมแพ้</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>เกมสมบูรณ์แบบ!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>ตำแหน่งเดิมเกิดขึ้นสี่ครั้ง</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>หมดเวลา</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>คุณยอมแพ้</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>คุณชนะ</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>ยอมแพ้</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>หากยอมแพ้ตอนนี้ แมตช์นี้จะนับเป็นการแพ้</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>ยอมแพ้</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>ยอมแพ้ในแมตช์นี้หรือไม่?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>ยังบันทึกการแข่งขันไม่ได้ จะส่งเมื่อการเชื่อมต่อกลับมา</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>ไม่สามารถบันทึกการแข่งขันได้</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>บันทึกรีเพลย์</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>ฉันเล่น Zelbar ไปหนึ่งแมตช์!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>กำลังคิด...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>แตะลูกเต๋าของคุณ แล้วแตะช่องที่สว่างเพื่อเดิน ชนะได้โดยเข้าประตูจากแถวสุดท้าย หรือทับลูกเต๋าของคู่แข่งทั้งหมด</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>ตาของคุณ</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>กระโดด</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>รูปแบบการเคลื่อนที่</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>เทเลพอร์ต</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>ใช้ชื่อนี้ไม่ได้ ชื่อต้องมี 1 ถึง 16 ตัวอักษร ไม่ใช่ช่องว่างล้วน และไม่มีแท็บ การขึ้นบรรทัดใหม่ หรืออักขระที่มองไม่เห็น</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>ฤดูกาลนี้ยังไม่มีใครติดอันดับ</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>เรตติ้ง</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>ชนะติดต่อกัน</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>ชนะ</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>กำลังคำนวณ...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>ชนะติดต่อกันปัจจุบัน</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>เสมอ</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>เสมอ (เดินก่อน)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>เสมอ (เดินหลัง)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>ชนะติดต่อกันสูงสุด</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>แพ้</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>แพ้ (เดินก่อน)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>แพ้ (เดินหลัง)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>เกมสมบูรณ์แบบ</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>อันดับ</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>เรตติ้ง</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>ผู้ชม</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>แมตช์ทั้งหมด</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>ผู้เล่น</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>ชนะ</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>ชนะ (เดินก่อน)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>ชนะ (เดินหลัง)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>โอกาสของคุณในมุมมองของเอนจิน</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>เอนจินไม่สามารถประเมินการแข่งขันนี้ได้</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>เล่นรีเพลย์นี้ไม่ได้</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>ขาดการเชื่อมต่อ</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>คู่แข่ง</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>เกมสมบูรณ์แบบ</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>ตำแหน่งซ้ำ</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>ยอมแพ้</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>หมดเวลา</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>คุณ</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>บัญชี Google นี้เชื่อมโยงกับผู้เล่นคนอื่นแล้ว ต้องการลงชื่อเข้าใช้ในฐานะผู้เล่นคนนั้นแทนหรือไม่?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>บัญชีเชื่อมโยงแล้ว</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>เชื่อมโยงบัญชีกับ Google เพื่อปกป้องข้อมูลของคุณและเล่นบนอุปกรณ์อื่นได้</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>เชื่อมโยงบัญชีไม่สำเร็จ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>เชื่อมโยงบัญชีแล้ว โปรดรีสตาร์ทแอป</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>เชื่อมโยงบัญชีสำเร็จ</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>บัญชีของคุณเชื่อมโยงกับ Google แล้ว</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>ลงชื่อเข้าใช้ด้วย Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>เครดิต</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>ต้องรีสตาร์ทแอปเพื่อใช้การเปลี่ยนแปลง</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>ต้องรีสตาร์ท</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>รีสตาร์ท</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans Thai</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>ไม่สามารถเริ่มได้</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>กำลังโหลดฟอนต์ ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>กำลังเชื่อมต่อ ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>ลงชื่อเข้าใช้แล้ว: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>กำลังลงชื่อเข้าใช้ ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>ขอบคุณที่เล่น Zelbar! ช่วยให้คะแนนแอปได้ไหม?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>ไม่ล่ะ ขอบคุณ</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>ให้คะแนนเลย</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>สนุกกับ Zelbar ไหม?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>อ่านรีเพลย์ที่บันทึกไว้ไม่ได้ ไฟล์ถูกเก็บแยกไว้ และจะบันทึกรีเพลย์ใหม่ตั้งแต่นี้</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>ต้องการลบรีเพลย์นี้หรือไม่?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>ลบรีเพลย์</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>ลบรีเพลย์ไม่ได้</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>ยังไม่มีรีเพลย์ที่บันทึกไว้ บันทึกได้จากหน้าผลการแข่งขัน</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>อิสระ</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>ฝึกซ้อม</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>ห้อง</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>วาไรตี้</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>ไม่มีห้องนี้</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>รหัสห้องไม่ถูกต้อง</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>แมตช์ในห้องนี้ยังไม่เริ่ม</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>กระดาน</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>ง่าย</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>ยาก</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>มอนติคาร์โล</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>เดินก่อน</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>คู่แข่ง</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>การแข่งขันฝึกซ้อม</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>สุ่ม</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>เดินหลัง</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>สมมาตร</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>เวลาคิด (วินาที)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>ลำดับการเดิน</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>กำลังสร้างห้อง...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>กำลังหาคู่แข่ง...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>กำลังค้นหาห้อง...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>มาเล่น Zelbar กัน! เข้าห้องของฉันด้วยรหัสนี้</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>กำลังรอคู่แข่ง...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>เกี่ยวกับแมตช์ก่อนหน้า</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>เกี่ยวกับโฆษณา</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>แมตช์ก่อนหน้าของคุณจบไปแล้วเพราะการเชื่อมต่อขาดหาย</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>กำลังกลับไปยังแมตช์ก่อนหน้า...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>เล่นคนเดียว</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>เดินลูกเต๋าของคุณหนึ่งลูกไปหนึ่งช่องในทิศทางใดก็ได้ ไปให้ถึงเส้นชัยหลังแถวที่ไกลที่สุด หรือปิดทับลูกเต๋าของคู่แข่งทั้งหมดเพื่อชนะ</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>กติกามาตรฐาน</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> ชนะติดต่อกัน</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>บทแนะนำ</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>คุณออกจากแมตช์เดิมบ่อยเกินไป จึงกลับเข้าไปไม่ได้อีก</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>บนกระดานจะมีลูกเต๋าพิเศษและสิ่งกีดขวาง ไปให้ถึงเส้นชัยหรือปิดทับลูกเต๋าของคู่แข่งทั้งหมดเพื่อชนะ</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>กติกาวาไรตี้</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>ลงชื่อเข้าใช้ไม่สำเร็จ</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>ไม่สามารถลงชื่อเข้าใช้ผู้เล่นของคุณได้ ลองอีกครั้ง หรือเริ่มเป็นผู้เล่นใหม่ (ความคืบหน้าปัจจุบันจะหายไป)</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>ผู้เล่นใหม่</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>พาลูกเต๋าของคุณหนึ่งลูกจากแถวไกลสุดเข้าประตูด้านหลัง หรือทับลูกเต๋าของคู่ต่อสู้ทุกลูก</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>ลูกเต๋าเดินได้หนึ่งช่องในทิศใดก็ได้จากแปดทิศ และขึ้นไปบนกองข้างเคียงที่เตี้ยพอได้ ลูกเต๋าที่มีลูกอื่นทับอยู่จะเดินไม่ได้</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>แตะลูกเต๋าของคุณเพื่อดูว่าไปที่ใดได้บ้าง แล้วแตะช่องที่ไฮไลต์เพื่อเดินไปที่นั่น</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>เมื่อตำแหน่งเดิมเกิดขึ้นเป็นครั้งที่สี่ การแข่งขันจะจบลงด้วยการเสมอ</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>ลูกเต๋าธรรมดาขึ้นกองที่สูงได้ถึงสองชั้น ลูกเต๋ากระโดดสูงขึ้นได้ถึงสามชั้น ส่วนลูกเต๋ากระโดดต่ำขึ้นได้เพียงชั้นเดียว</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>ลูกเต๋าสูงมีความสูงสองชั้น ทำให้กองสูงขึ้น และขึ้นไปบนกองที่ต่ำกว่าพลังกระโดดของมันได้</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>การแข่งขันจัดอันดับจะเพิ่มหรือลดเรตติ้งของคุณ ระดับตั้งแต่ IRON ถึง LEGEND เป็นไปตามเรตติ้งในแต่ละซีซัน</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>ง่ายและมอนติคาร์โลเหมาะสำหรับเรียนรู้เกม ปกติเล่นด้วยเครือข่ายที่ฝึกมาแล้ว ยากคิดล่วงหน้าด้วยเครือข่ายเดียวกันและไม่พลาดการชนะแบบบังคับในไม่กี่ตา เป็นคู่แข่งที่เก่งที่สุด ปกติและยากเล่นบนกระดาน 5x6 เท่านั้น</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>ยังไม่มีอะไรที่นี่</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>ประกาศ</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>อัปเดต</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>ยกเลิกการลงชื่อเข้าใช้ด้วย Google แล้ว</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>ยังไม่มีรายชื่อผู้สนับสนุน</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>ขอบคุณผู้สนับสนุนของเรา</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>เพลง</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>เสียงประกอบ</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>กำลังตรวจหาอัปเดต ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>กำลังเตรียม ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>หน้านี้ว่างเปล่า จะมาในเวอร์ชันถัดไปของเกม</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>อันดับ</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>สถิติ</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>รีเพลย์</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>ข่าว</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>ยังไม่พร้อมใช้งาน</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>การแข่งขันออนไลน์ยังไม่พร้อมในเวอร์ชันนี้ โหมดเล่นคนเดียวเล่นแบบออฟไลน์ได้</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>แมตช์ห้อง</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>ห้อง</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>กติกา</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>เดี่ยว</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>แมตช์จัดอันดับ</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>การเชื่อมต่อไม่เสถียร</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>จุดบนหน้าบนของลูกเต๋าบอกพลังกระโดด: มันขึ้นไปบนกองที่ต่ำกว่าตัวเลขนั้นได้</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>ลากบนกระดานเพื่อหมุน ปุ่มลูกศรด้านล่างหมุนมุมมองไปซ้ายหรือขวา และ 1, 2, 3 เลือกมุมมอง</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>เรตติ้ง %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>เซิร์ฟเวอร์อยู่ระหว่างการบำรุงรักษา โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>คัดลอกรูปไปยังคลิปบอร์ดและบันทึกเป็น %1 แล้ว</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>บันทึกรูปเป็น %1 แล้ว</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>ติดตามเรา</translation>
    </message>
</context>
</TS>
