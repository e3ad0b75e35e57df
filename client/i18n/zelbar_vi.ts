<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>Không thể kết nối tới máy chủ. Vui lòng kiểm tra kết nối và thử lại.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Đã có phiên bản Zelbar mới. Vui lòng cập nhật ứng dụng để tiếp tục chơi.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Cần cập nhật</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>Máy chủ đang bảo trì. Dự kiến hoạt động lại lúc </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>Đang bảo trì</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Sắp ra mắt</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Đang tải ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>Mùa giải</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>Bạn có muốn quay về màn hình chính không?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>Về màn hình chính</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>Về màn hình chính</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Biến thể</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Cấp bậc</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Đối thủ máy</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Xúc xắc nhảy cao</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Cách di chuyển</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Mục tiêu</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Lặp lại</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>Xúc xắc cao</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>Điều khiển</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>Dữ liệu của bạn được dùng để hiển thị quảng cáo phù hợp hơn.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>Chơi lại</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>Không thể tiếp tục trận đấu này.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Bạn</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>Đi trước</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Đã lưu phát lại</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>HÒA</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>BẠN THUA</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>Kết nối trở nên không ổn định.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Đối thủ đã mất kết nối.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Đối thủ đã đầu hàng.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>Ván hoàn hảo!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>Cùng một thế cờ đã xuất hiện bốn lần.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>Hết giờ.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Bạn đã đầu hàng.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>BẠN THẮNG</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Đầu hàng</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Nếu đầu hàng bây giờ, trận đấu sẽ được tính là thua.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Đầu hàng</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>Đầu hàng trận đấu?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>Chưa thể lưu trận đấu. Trận sẽ được gửi khi có kết nối trở lại.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>Không thể lưu trận đấu.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Lưu phát lại</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Mình vừa chơi một trận Zelbar!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>ĐANG NGHĨ...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>Màn hình chính</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Chạm vào một viên xúc xắc của bạn, rồi chạm ô sáng để di chuyển. Để thắng, hãy vào khung thành từ hàng xa nhất hoặc đè lên mọi xúc xắc của đối thủ.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>LƯỢT CỦA BẠN</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Nhảy</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Kiểu di chuyển</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Dịch chuyển</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Không thể dùng tên này. Tên có từ 1 đến 16 ký tự, không chỉ gồm khoảng trắng, và không có tab, xuống dòng hay ký tự ẩn.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Đổi tên</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>Mùa này chưa có ai được xếp hạng.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Điểm xếp hạng</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Chuỗi thắng</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Số trận thắng</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Đang tính...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Chuỗi thắng hiện tại</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Hòa</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Hòa (đi trước)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Hòa (đi sau)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>Chuỗi thắng dài nhất</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Thua</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Thua (đi trước)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Thua (đi sau)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Ván hoàn hảo</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Hạng</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Điểm xếp hạng</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>Người xem</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Tổng số trận</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Người chơi</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Thắng</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Thắng (đi trước)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Thắng (đi sau)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Cơ hội của bạn theo đánh giá của máy</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>Máy không thể đánh giá trận đấu này.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Không thể phát bản phát lại này.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Mất kết nối</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Đối thủ</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Ván hoàn hảo</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Lặp lại</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Đầu hàng</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Hết giờ</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Bạn</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Tài khoản Google này đã được liên kết với người chơi khác. Bạn có muốn đăng nhập bằng người chơi đó không?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Tài khoản đã được liên kết</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Liên kết tài khoản với Google để bảo vệ dữ liệu và chơi trên thiết bị khác.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>Liên kết tài khoản thất bại. Vui lòng thử lại sau.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Tài khoản của bạn đã được liên kết. Vui lòng khởi động lại ứng dụng.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Đã liên kết tài khoản</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Tài khoản của bạn đã liên kết với Google.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Đăng nhập bằng Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Ghi công</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>Cần khởi động lại ứng dụng để áp dụng thay đổi.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>Không thể khởi động.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Đang tải phông chữ ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Đang kết nối ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Đã đăng nhập: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Đang đăng nhập ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Cảm ơn bạn đã chơi Zelbar! Bạn có muốn đánh giá ứng dụng không?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>Không, cảm ơn</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Đánh giá ngay</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Bạn có thích Zelbar không?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>Không đọc được các bản phát lại đã lưu. Chúng đã được để riêng và các bản phát lại mới sẽ được lưu từ bây giờ.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>Bạn có muốn xóa bản phát lại này không?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Xóa bản phát lại</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>Không xoá được bản phát lại.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Chưa có bản phát lại nào được lưu. Hãy lưu từ màn hình kết quả trận đấu.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Tự do</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Luyện tập</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Phòng</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Biến thể</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Phòng đó không tồn tại.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>Mã phòng không hợp lệ.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>Trận đấu trong phòng này chưa bắt đầu.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Bàn cờ</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>Dễ</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>Khó</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>Thường</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>Đi trước</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Đối thủ</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Trận luyện tập</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Ngẫu nhiên</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Đi sau</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Đối xứng</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Thời gian suy nghĩ (giây)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Thứ tự lượt</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Đang tạo phòng...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Đang tìm đối thủ...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Đang tìm phòng...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Chơi Zelbar nào! Vào phòng của mình bằng mã này nhé.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>Đang chờ đối thủ...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>Về trận đấu trước</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>Về quảng cáo</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>Trận đấu trước của bạn đã kết thúc vì bạn bị mất kết nối.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Đang quay lại trận đấu trước...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Chơi đơn</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Di chuyển một viên xúc xắc của bạn một ô theo bất kỳ hướng nào. Hãy đến đích phía sau hàng xa nhất hoặc đè lên tất cả xúc xắc của đối thủ để chiến thắng.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Luật tiêu chuẩn</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> trận thắng liên tiếp</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Bạn đã rời cùng một trận đấu quá nhiều lần nên không thể quay lại trận đó.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>Trên bàn cờ xuất hiện xúc xắc đặc biệt và chướng ngại vật. Hãy đến đích hoặc đè lên tất cả xúc xắc của đối thủ để chiến thắng.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Luật biến thể</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Đăng nhập thất bại</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>Không thể đăng nhập người chơi của bạn. Hãy thử lại, hoặc bắt đầu với người chơi mới (tiến trình hiện tại sẽ mất).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Người chơi mới</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Chờ</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Đưa một viên xúc xắc của bạn từ hàng xa nhất vào khung thành phía sau, hoặc đè lên tất cả xúc xắc của đối thủ.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Xúc xắc đi một ô theo một trong tám hướng và có thể leo lên chồng bên cạnh nếu đủ thấp. Xúc xắc bị xúc xắc khác đè lên thì không đi được.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Chạm vào một viên xúc xắc của bạn để xem nó đi được đâu, rồi chạm vào ô được tô sáng để di chuyển.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Khi cùng một thế cờ xuất hiện lần thứ tư, trận đấu kết thúc hòa.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Xúc xắc thường leo lên chồng cao tối đa hai tầng. Xúc xắc nhảy cao leo được ba tầng, xúc xắc nhảy thấp chỉ một tầng.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Xúc xắc cao có chiều cao hai tầng: nó làm chồng cao hơn, và leo lên những chồng thấp hơn sức nhảy của nó.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Trận xếp hạng làm tăng hoặc giảm điểm của bạn. Bậc của bạn, từ IRON đến LEGEND, theo điểm trong mỗi mùa.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Dễ và Monte Carlo phù hợp để làm quen với trò chơi. Thường chơi bằng một mạng đã được huấn luyện. Khó tính trước các nước đi bằng mạng đó và không bao giờ bỏ lỡ một thế thắng bắt buộc ngắn: đây là đối thủ mạnh nhất. Thường và Khó chỉ chơi trên bàn 5x6.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Chưa có gì ở đây.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Thông báo</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Đã hủy đăng nhập bằng Google.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Chưa có người ủng hộ nào trong danh sách.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Cảm ơn những người ủng hộ chúng tôi</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>Nhạc</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Hiệu ứng âm thanh</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Đang kiểm tra cập nhật ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Đang chuẩn bị ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Trang này còn trống: sẽ có trong phiên bản sau của trò chơi.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Bảng xếp hạng</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Thành tích</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Phát lại</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>Tin tức</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Chưa khả dụng</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Phiên bản này chưa có trận đấu trực tuyến. Chơi đơn hoạt động ngoại tuyến.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Trận phòng</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Phòng</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Luật</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Đơn</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Trận xếp hạng</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Kết nối không ổn định</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>Số chấm trên mặt trên của xúc xắc là sức nhảy của nó: nó leo lên được chồng thấp hơn số đó.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Kéo trên bàn cờ để xoay. Các nút mũi tên ở dưới xoay góc nhìn sang trái hoặc phải, còn 1, 2 và 3 chọn góc nhìn.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>ĐIỂM %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>Máy chủ đang bảo trì. Vui lòng thử lại sau.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>Ảnh đã được sao chép vào bộ nhớ tạm và lưu thành %1.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>Ảnh đã được lưu thành %1.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Theo dõi</translation>
    </message>
</context>
</TS>
