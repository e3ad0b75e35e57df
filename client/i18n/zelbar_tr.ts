<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>Sunucuya bağlanılamadı. Lütfen bağlantını kontrol edip tekrar dene.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Zelbar'ın yeni bir sürümü mevcut. Oynamaya devam etmek için lütfen uygulamayı güncelle.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Güncelleme Gerekli</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>Sunucu bakımda. Tekrar açılış zamanı: </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>Bakımda</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Yakında</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Yükleniyor ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>Başlık ekranına dönmek istiyor musun?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>Başlığa Dön</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>Başlığa Git</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Çeşitli</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Dereceler</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Bilgisayar rakipleri</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Yüksek Zıplayan Zar</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Nasıl Hareket Edilir</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Amaç</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Tekrar</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>Uzun Zarlar</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>Kontroller</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>Verilerin sana daha ilgili reklamlar göstermek için kullanılır.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>Tekrar</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>Bu maça devam edilemedi.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Sen</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>İlk hamle</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Tekrar kaydedildi</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>BERABERE</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>KAYBETTİN</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>Bağlantı kararsız hale geldi.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Rakibinin bağlantısı koptu.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Rakibin çekildi.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>Mükemmel oyun!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>Aynı konum dört kez oluştu.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>Süre doldu.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Çekildin.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>KAZANDIN</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Pes et</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Şimdi çekilirsen maç yenilgi sayılır.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Çekil</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>Maçtan çekilmek istiyor musun?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>Maç henüz kaydedilemedi. Bağlantı geri geldiğinde gönderilecek.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>Maç kaydedilemedi.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Tekrarı kaydet</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Zelbar'da bir maç oynadım!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>DÜŞÜNÜYOR...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>Ana ekran</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Zarlarından birine, sonra onu oynatmak için parlayan kareye dokun. Kazanmak için en uzak sıradan kaleye gir ya da rakibin tüm zarlarını ört.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>SIRA SENDE</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Zıplama</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Hareket tarzı</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Işınlanma</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Bu ad kullanılamaz. Bir ad 1 ile 16 karakter arasındadır, yalnızca boşluktan oluşmaz ve sekme, satır sonu ya da görünmez karakter içermez.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Adı değiştir</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>Bu sezon henüz sıralamada kimse yok.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Seri</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Galibiyet</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Hesaplanıyor...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Mevcut Seri</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Beraberlikler</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Beraberlikler (Önce)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Beraberlikler (Sonra)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>En Uzun Seri</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Yenilgiler</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Yenilgiler (Önce)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Yenilgiler (Sonra)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Mükemmel Oyunlar</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Sıra</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>İzleyiciler</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Toplam Maç</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Oyuncu</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Galibiyetler</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Galibiyetler (Önce)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Galibiyetler (Sonra)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Motorun gözünden şansın</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>Motor bu maçı değerlendiremedi.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Bu tekrar oynatılamıyor.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Bağlantı koptu</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Rakip</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Mükemmel oyun</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Tekrar</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Çekilme</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Süre doldu</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Sen</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Bu Google hesabı zaten başka bir oyuncuya bağlı. Bunun yerine o oyuncu olarak giriş yapmak ister misin?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Hesap Zaten Bağlı</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Verilerini korumak ve diğer cihazlarda oynamak için hesabını Google'a bağla.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>Hesap bağlanamadı. Lütfen daha sonra tekrar dene.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Hesabın artık bağlı. Lütfen uygulamayı yeniden başlat.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Hesap Bağlandı</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Hesabın Google'a bağlı.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Google ile Giriş Yap</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Emeği Geçenler</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>Değişikliğin uygulanması için uygulamanın yeniden başlatılması gerekiyor.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Yeniden Başlatma Gerekli</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>Yeniden Başlat</translation>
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
        <translation>Başlatılamadı.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Yazı tipi yükleniyor ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Bağlanılıyor ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Giriş yapıldı: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Giriş yapılıyor ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Zelbar oynadığın için teşekkürler! Uygulamayı değerlendirmek ister misin?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>Hayır, teşekkürler</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Şimdi Değerlendir</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Zelbar'ı sevdin mi?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>Kayıtlı tekrarlar okunamadı. Ayrı bir yere alındılar; yeni tekrarlar bundan sonra saklanacak.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>Bu tekrarı silmek istiyor musun?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Tekrarı Sil</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>Tekrar silinemedi.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Henüz kayıtlı tekrar yok. Bir maçın sonuç ekranından kaydedebilirsin.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Serbest</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Antrenman</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Çeşitli</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Böyle bir oda yok.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>Geçersiz oda kimliği.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>Bu odadaki maç henüz başlamadı.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Tahta</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>Kolay</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>Zor</translation>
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
        <translation>Önce</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Rakip</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Antrenman maçı</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Rastgele</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Sonra</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Simetrik</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Düşünme süresi (saniye)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Sıra</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Oda oluşturuluyor...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Rakip aranıyor...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Oda aranıyor...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Hadi Zelbar oynayalım! Bu kimlikle odama katıl.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>Rakip bekleniyor...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>Önceki Maçın Hakkında</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>Reklamlar Hakkında</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>Bağlantın koptuğu için önceki maçın zaten sona erdi.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Önceki maçına dönülüyor...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Tek oyunculu</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Zarlarından birini herhangi bir yöne bir kare oynat. Kazanmak için en uzak sıranın arkasındaki hedefe ulaş ya da rakibin tüm zarlarını kapat.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Standart Kurallar</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> galibiyet serisi</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Eğitim</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Aynı maçtan çok fazla kez ayrıldığın için o maça geri dönemezsin.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>Tahtada özel zarlar ve engeller belirir. Kazanmak için hedefe ulaş ya da rakibin tüm zarlarını kapat.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Çeşitli Kuralları</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Oturum açılamadı</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>Oyuncun için oturum açılamadı. Tekrar dene ya da yeni oyuncu olarak başla (mevcut ilerlemen kaybolur).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Yeni oyuncu</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Bekle</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Zarlarından birini en uzak sıradan arkasındaki kaleye sok ya da rakibin tüm zarlarının üstünü kapat.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Bir zar sekiz yönden birine bir kare gider ve yeterince alçak komşu bir yığının üstüne çıkabilir. Üstünde başka zar olan zar hareket edemez.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Nereye gidebileceğini görmek için zarlarından birine dokun, sonra oraya taşımak için vurgulanan kareye dokun.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Aynı konum dördüncü kez oluştuğunda maç berabere biter.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Sıradan bir zar en fazla iki kat yüksekliğindeki yığınlara çıkar. Yüksek atlayan zar üç kata, alçak atlayan zar yalnızca bir kata çıkar.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Uzun zar iki kat yüksekliğindedir: yığınları yükseltir ve zıplama gücünden alçak yığınlara çıkar.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Dereceli maçlar puanını yükseltir ya da düşürür. IRON'dan LEGEND'a kadar kademen her sezon puanına göre belirlenir.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Kolay ve Monte Carlo oyunu öğrenmek için uygundur. Normal, eğitilmiş bir ağla oynar. Zor, aynı ağla ileriyi hesaplar ve kısa bir zorunlu galibiyeti asla kaçırmaz: en güçlü rakiptir. Normal ve Zor yalnızca 5x6 tahtada oynar.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Burada henüz bir şey yok.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Duyurular</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Google ile oturum açma iptal edildi.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Henüz listelenen destekçi yok.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Destekçilerimize teşekkürler</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Ses efektleri</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Güncellemeler denetleniyor ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Hazırlanıyor ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Bu sayfa boş: oyunun sonraki bir sürümüyle gelecek.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Sıralama</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Kayıtlar</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Tekrarlar</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>Haberler</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Henüz kullanılamıyor</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Çevrimiçi maçlar bu sürümde yok. Tek kişilik oyun çevrimdışı çalışır.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Oda maçı</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Tek</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Dereceli maç</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Bağlantı kararsız</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>Zarın üst yüzündeki noktalar zıplama gücünü gösterir: bu sayıdan alçak yığınların üstüne çıkabilir.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Tahtayı döndürmek için üzerinde sürükleyin. Alttaki ok düğmeleri görünümü sola veya sağa çevirir, 1, 2 ve 3 bakış açısını seçer.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>PUAN %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>Sunucu bakımda. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>Resim panoya kopyalandı ve %1 olarak kaydedildi.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>Resim %1 olarak kaydedildi.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Bizi takip et</translation>
    </message>
</context>
</TS>
