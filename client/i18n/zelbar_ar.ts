<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>تعذّر الاتصال بالخادم. يُرجى التحقق من اتصالك والمحاولة مرة أخرى.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>يتوفر إصدار جديد من Zelbar. يُرجى تحديث التطبيق لمتابعة اللعب.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>التحديث مطلوب</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>الخادم قيد الصيانة. سيعود في </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>قيد الصيانة</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>قريبًا</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>جارٍ التحميل ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>الموسم</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>هل تريد العودة إلى شاشة العنوان؟</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>العودة إلى العنوان</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>إلى العنوان</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>متنوع</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>الرتب</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>خصوم الحاسوب</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>نرد القفز العالي</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>طريقة التحرك</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>الهدف</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>التكرار</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>النرد المرتفع</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>التحكم</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>تُستخدم بياناتك لعرض إعلانات أكثر ملاءمة لك.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>مرة أخرى</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>تعذّر استكمال هذه المباراة.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>أنت</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>يبدأ أولًا</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>تم حفظ الإعادة</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>تعادل</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>لقد خسرت</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>أصبح الاتصال غير مستقر.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>انقطع اتصال خصمك.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>انسحب خصمك.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>مباراة مثالية!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>تكرر الوضع نفسه أربع مرات.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>انتهى الوقت.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>لقد انسحبت.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>لقد فزت</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>انسحاب</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>إذا انسحبت الآن فستُحتسب المباراة خسارة.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>انسحاب</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>هل تريد الانسحاب من المباراة؟</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>تعذّر حفظ المباراة حتى الآن. سيتم إرسالها عند عودة الاتصال.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>تعذّر حفظ المباراة.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>حفظ الإعادة</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>لعبت مباراة في Zelbar!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>يفكر...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>الشاشة الرئيسية</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>اضغط على أحد نردك ثم على مربع مضيء لتحريكه. للفوز ادخل الهدف من الصف الأخير أو غطِّ كل نرد الخصم.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>ضد</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>دورك</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>قفز</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>أسلوب الحركة</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>انتقال فوري</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>لا يمكن استخدام هذا الاسم. يتكوّن الاسم من 1 إلى 16 حرفًا، ولا يكون مسافات فقط، ولا يحتوي على علامات جدولة أو فواصل أسطر أو أحرف غير مرئية.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>لا يوجد أحد في الترتيب بعد في هذا الموسم.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>التصنيف</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>سلسلة الانتصارات</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>الانتصارات</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>جارٍ الحساب...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>سلسلة الفوز الحالية</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>التعادلات</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>التعادلات (أولاً)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>التعادلات (ثانياً)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>أطول سلسلة فوز</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>الخسائر</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>الخسائر (أولاً)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>الخسائر (ثانياً)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>المباريات المثالية</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>المركز</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>التصنيف</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>المشاهدون</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>إجمالي المباريات</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>لاعب</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>الانتصارات</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>الانتصارات (أولاً)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>الانتصارات (ثانياً)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>فرصك كما يراها المحرك</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>تعذّر على المحرك تقييم هذه المباراة.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>لا يمكن تشغيل هذه الإعادة.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>انقطاع</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>الخصم</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>مباراة مثالية</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>التكرار</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>انسحاب</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>انتهاء الوقت</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>أنت</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>حساب Google هذا مرتبط بالفعل بلاعب آخر. هل تريد تسجيل الدخول بصفتك ذلك اللاعب بدلاً من ذلك؟</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>الحساب مرتبط بالفعل</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>اربط حسابك بـ Google لحماية بياناتك واللعب على أجهزة أخرى.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>فشل ربط الحساب. يُرجى المحاولة لاحقاً.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>تم ربط حسابك. يُرجى إعادة تشغيل التطبيق.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>تم ربط الحساب</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>حسابك مرتبط بـ Google.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>تسجيل الدخول باستخدام Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>الشكر والتقدير</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>يجب إعادة تشغيل التطبيق لتطبيق التغيير.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans Arabic</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>تعذّر البدء.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>جارٍ تحميل الخط ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>تم تسجيل الدخول: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>جارٍ تسجيل الدخول ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>شكراً للعبك Zelbar! هل تودّ تقييم التطبيق؟</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>لا، شكراً</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>لاحقاً</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>قيّم الآن</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>هل تستمتع بـ Zelbar؟</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>تعذّرت قراءة الإعادات المحفوظة. نُقلت جانبًا وستُحفظ الإعادات الجديدة من الآن.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>هل تريد حذف هذه الإعادة؟</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>حذف الإعادة</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>تعذّر حذف الإعادة.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>لا توجد إعادات محفوظة بعد. احفظ واحدة من شاشة نتيجة المباراة.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>حرة</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>غرفة</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>متنوع</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>هذه الغرفة غير موجودة.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>معرّف الغرفة غير صالح.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>لم تبدأ مباراة هذه الغرفة بعد.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>سهل</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>صعب</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>مونت كارلو</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>أولاً</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>الخصم</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>مباراة تدريبية</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>عشوائي</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>ثانياً</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>متماثل</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>وقت التفكير (ثوانٍ)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>ترتيب الدور</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>جارٍ إنشاء غرفة...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>جارٍ البحث عن خصم...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>جارٍ البحث عن الغرفة...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>لنلعب Zelbar! انضم إلى غرفتي بهذا المعرّف.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>في انتظار خصمك...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>بخصوص مباراتك السابقة</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>بخصوص الإعلانات</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>انتهت مباراتك السابقة بالفعل بسبب انقطاع اتصالك.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>جارٍ العودة إلى مباراتك السابقة...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>لعب فردي</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>حرّك أحد نردك مربعاً واحداً في أي اتجاه. اوصل إلى الهدف خلف الصف الأبعد أو غطِّ جميع نرد خصمك لتفوز.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>القواعد القياسية</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> انتصارات متتالية</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>الدرس التعليمي</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>لقد غادرت المباراة نفسها مرات كثيرة، لذا لا يمكنك العودة إليها.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>يظهر على اللوحة نرد خاص وعوائق. اوصل إلى الهدف أو غطِّ جميع نرد خصمك لتفوز.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>القواعد المتنوعة</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>تعذّر تسجيل دخول لاعبك. أعد المحاولة، أو ابدأ كلاعب جديد (سيضيع تقدمك الحالي).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>لاعب جديد</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>انتظار</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>أوصل أحد نردك من الصف الأبعد إلى المرمى خلفه، أو غطِّ كل نرد لخصمك.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>يتحرك النرد مربعًا واحدًا في أي من الاتجاهات الثمانية، ويمكنه الصعود إلى كومة مجاورة منخفضة بما يكفي. النرد الذي فوقه نرد آخر لا يمكنه التحرك.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>انقر على أحد نردك لترى أين يمكنه الذهاب، ثم انقر على مربع مضيء لتحريكه إليه.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>عندما يتكرر الوضع نفسه للمرة الرابعة، تنتهي المباراة بالتعادل.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>يصعد النرد العادي إلى أكوام يصل ارتفاعها إلى مستويين. ونرد القفز العالي حتى ثلاثة مستويات، ونرد القفز المنخفض مستوى واحدًا فقط.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>النرد الطويل بارتفاع مستويين: يجعل الأكوام أعلى، ويصعد إلى الأكوام الأدنى من قوة قفزه.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>ترفع المباريات المصنّفة تقييمك أو تخفضه. رتبتك من IRON إلى LEGEND تتبع تقييمك في كل موسم.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>سهل ومونت كارلو مناسبان لتعلّم اللعبة. عادي يلعب بشبكة مدرَّبة. صعب يفكّر في النقلات القادمة بتلك الشبكة ولا يفوّت أي فوز إجباري قصير: إنه أقوى خصم. عادي وصعب يلعبان على لوح 5x6 فقط.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>لا شيء هنا بعد.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>تم إلغاء تسجيل الدخول باستخدام Google.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>لا يوجد داعمون مدرجون بعد.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>شكرًا لداعمينا</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>الموسيقى</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>جارٍ التحقق من التحديثات ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>جارٍ التحضير ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>هذه الصفحة فارغة: ستأتي في إصدار لاحق من اللعبة.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>التصنيف</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>السجلات</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>الإعادات</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>غير متاح بعد</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>المباريات عبر الإنترنت غير متاحة في هذا الإصدار. اللعب الفردي يعمل دون اتصال.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>مباراة الغرفة</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>الغرفة</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>القواعد</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>فردي</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>مباراة مصنّفة</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>الاتصال غير مستقر</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>النقاط على الوجه العلوي للنرد تبيّن قوة قفزه: يصعد فوق الأكوام الأقل من هذا الرقم.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>اسحب على اللوحة لتدويرها. أزرار الأسهم في الأسفل تدير المنظر يسارًا أو يمينًا، و1 و2 و3 تختار زاوية الرؤية.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>التصنيف %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>الخادم قيد الصيانة. يرجى المحاولة لاحقًا.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>نُسخت الصورة إلى الحافظة وحُفظت باسم %1.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>حُفظت الصورة باسم %1.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>تابعنا</translation>
    </message>
</context>
</TS>
