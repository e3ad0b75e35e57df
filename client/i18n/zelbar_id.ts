<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>Tidak dapat terhubung ke server. Periksa koneksi Anda dan coba lagi.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Versi baru Zelbar tersedia. Perbarui aplikasi untuk terus bermain.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Perlu Pembaruan</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>Server sedang dalam pemeliharaan. Akan kembali pada </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>Sedang Pemeliharaan</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Segera hadir</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Memuat ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>Musim</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>Kembali ke layar judul?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>Kembali ke Judul</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>Ke Judul</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Variasi</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Tingkat</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Lawan komputer</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Dadu Lompat Tinggi</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Cara Bergerak</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Tujuan</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Pengulangan</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>Dadu Tinggi</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>Kontrol</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>Data Anda digunakan untuk menampilkan iklan yang lebih relevan.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>Lagi</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>Pertandingan ini tidak dapat dilanjutkan.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Kamu</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>Jalan pertama</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>Gagal menyimpan</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Tayangan ulang disimpan</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>SERI</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>KALAH</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>Koneksi menjadi tidak stabil.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Lawan Anda terputus.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Lawan Anda menyerah.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>Permainan sempurna!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>Posisi yang sama muncul empat kali.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>Waktu habis.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Anda menyerah.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>MENANG</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Menyerah</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Jika Anda menyerah sekarang, pertandingan dihitung sebagai kekalahan.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Menyerah</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>Menyerah dari pertandingan?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>Pertandingan belum bisa disimpan. Akan dikirim saat koneksi kembali.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>Pertandingan tidak dapat disimpan.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Simpan tayangan ulang</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Saya baru saja bermain Zelbar!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>BERPIKIR...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>Beranda</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Ketuk salah satu dadumu, lalu kotak yang menyala untuk memindahkannya. Untuk menang, masuk ke gawang dari baris terjauh atau tutup semua dadu lawan.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>GILIRANMU</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Lompat</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Gaya gerakan</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Teleportasi</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Nama ini tidak dapat digunakan. Nama terdiri dari 1 sampai 16 karakter, tidak hanya spasi, tanpa tab, baris baru, atau karakter tak terlihat.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Ganti nama</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>Belum ada yang masuk peringkat musim ini.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Beruntun</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Kemenangan</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Menghitung...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Rentetan Saat Ini</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Seri</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Seri (Pertama)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Seri (Kedua)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>Rentetan Terpanjang</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Kalah</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Kalah (Pertama)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Kalah (Kedua)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Permainan Sempurna</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Peringkat</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>Penonton</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Total Pertandingan</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Pemain</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Menang</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Menang (Pertama)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Menang (Kedua)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Peluangmu menurut mesin</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>Mesin tidak dapat menilai pertandingan ini.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Tayangan ulang ini tidak dapat diputar.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Lawan</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Permainan sempurna</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Pengulangan</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Menyerah</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Waktu habis</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Anda</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Akun Google ini sudah tertaut dengan pemain lain. Masuk sebagai pemain tersebut saja?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Akun Sudah Tertaut</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Tautkan akun Anda dengan Google agar data Anda aman dan bisa bermain di perangkat lain.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>Gagal menautkan akun. Coba lagi nanti.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Akun Anda sudah tertaut. Silakan mulai ulang aplikasi.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Akun Tertaut</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Akun Anda tertaut dengan Google.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Masuk dengan Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Kredit</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>Aplikasi perlu dimulai ulang untuk menerapkan perubahan.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Perlu Mulai Ulang</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>Mulai Ulang</translation>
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
        <translation>Tidak dapat memulai.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Memuat font ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Menghubungkan ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Masuk: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Masuk ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Terima kasih telah bermain Zelbar! Maukah Anda memberi nilai aplikasi ini?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>Tidak, terima kasih</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Beri Nilai</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Suka Zelbar?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>Tayangan ulang yang disimpan tidak dapat dibaca. Berkasnya disisihkan dan tayangan ulang baru disimpan mulai sekarang.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>Hapus tayangan ulang ini?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Hapus Tayangan Ulang</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>Tayangan ulang tidak dapat dihapus.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Belum ada tayangan ulang yang disimpan. Simpan dari hasil pertandingan.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Bebas</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Latihan</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Ruang</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Variasi</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Ruang tersebut tidak ada.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>ID ruang tidak valid.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>Pertandingan di ruang ini belum dimulai.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Papan</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>Mudah</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>Sulit</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>Pertama</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Lawan</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Pertandingan latihan</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Acak</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Kedua</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Simetris</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Waktu berpikir (detik)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Urutan giliran</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Membuat ruang...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Mencari lawan...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Mencari ruang...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Ayo main Zelbar! Masuk ke ruangku dengan ID ini.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>Menunggu lawan...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>Tentang Pertandingan Sebelumnya</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>Tentang Iklan</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>Pertandingan sebelumnya sudah berakhir karena koneksi Anda terputus.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Kembali ke pertandingan sebelumnya...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Main sendiri</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Gerakkan salah satu dadu Anda satu kotak ke arah mana pun. Capai gawang di belakang baris terjauh atau tutupi semua dadu lawan untuk menang.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Aturan Standar</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> kemenangan beruntun</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Anda terlalu sering meninggalkan pertandingan yang sama, jadi Anda tidak bisa kembali ke sana.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>Dadu khusus dan rintangan muncul di papan. Capai gawang atau tutupi semua dadu lawan untuk menang.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Aturan Variasi</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Gagal masuk</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>Pemainmu tidak dapat masuk. Coba lagi, atau mulai sebagai pemain baru (progresmu saat ini akan hilang).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Pemain baru</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Tunggu</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Bawa salah satu dadumu dari baris terjauh ke gawang di belakangnya, atau tutupi semua dadu lawan.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Dadu bergerak satu petak ke salah satu dari delapan arah dan boleh naik ke tumpukan di sebelahnya yang cukup rendah. Dadu yang tertimpa dadu lain tidak dapat bergerak.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Ketuk salah satu dadumu untuk melihat ke mana ia bisa pergi, lalu ketuk petak yang menyala untuk memindahkannya.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Jika posisi yang sama muncul untuk keempat kalinya, pertandingan berakhir seri.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Dadu biasa bisa naik ke tumpukan setinggi dua tingkat. Dadu lompat tinggi sampai tiga tingkat, dadu lompat rendah hanya satu.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Dadu tinggi setinggi dua tingkat: membuat tumpukan lebih tinggi, dan bisa naik ke tumpukan yang lebih rendah dari daya lompatnya.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Pertandingan berperingkat menaikkan atau menurunkan ratingmu. Tingkatanmu, dari IRON sampai LEGEND, mengikuti ratingmu di setiap musim.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Mudah dan Monte Carlo cocok untuk mempelajari permainan. Normal bermain dengan jaringan yang terlatih. Sulit berpikir beberapa langkah ke depan dengan jaringan itu dan tidak pernah melewatkan kemenangan paksa yang pendek: ia lawan terkuat. Normal dan Sulit hanya bermain di papan 5x6.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Belum ada apa-apa di sini.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Masuk dengan Google dibatalkan.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Belum ada pendukung yang tercantum.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Terima kasih kepada para pendukung kami</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>Nyala</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Efek suara</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Memeriksa pembaruan ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Menyiapkan ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Halaman ini kosong: akan hadir di versi game berikutnya.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Peringkat</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Catatan</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Tayangan ulang</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>Berita</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Belum tersedia</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Pertandingan online belum tersedia di versi ini. Main solo bisa dilakukan secara offline.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Pertandingan ruang</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Ruang</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Aturan</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Pertandingan berperingkat</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Koneksi tidak stabil</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>Titik di sisi atas dadu menunjukkan kekuatan lompatnya: dadu itu naik ke tumpukan yang lebih rendah dari angka itu.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Seret di papan untuk memutarnya. Tombol panah di bawah memutar tampilan ke kiri atau kanan, dan 1, 2, dan 3 memilih sudut pandang.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>PERINGKAT %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>Server sedang dalam pemeliharaan. Silakan coba lagi nanti.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>Gambar disalin ke papan klip dan disimpan sebagai %1.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>Gambar disimpan sebagai %1.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Ikuti kami</translation>
    </message>
</context>
</TS>
