<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>सर्वर से कनेक्ट नहीं हो सका। कृपया अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Zelbar का नया संस्करण उपलब्ध है। खेलते रहने के लिए कृपया ऐप अपडेट करें।</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>अपडेट आवश्यक</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>सर्वर का रखरखाव चल रहा है। यह फिर से उपलब्ध होगा: </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>रखरखाव जारी</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>लोड हो रहा है ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>सीज़न</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>स्टैंडर्ड</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>क्या आप शीर्षक स्क्रीन पर लौटना चाहते हैं?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>शीर्षक पर लौटें</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>शीर्षक पर जाएँ</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>वैरायटी</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>ग्रेड</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>कंप्यूटर प्रतिद्वंद्वी</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>ऊँची छलांग वाला पासा</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>चलने का तरीका</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>उद्देश्य</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>दोहराव</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>ऊँचे पासे</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>नियंत्रण</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>आपको अधिक प्रासंगिक विज्ञापन दिखाने के लिए आपके डेटा का उपयोग किया जाता है।</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>फिर से</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>शुरू</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>यह मैच जारी नहीं रखा जा सका।</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>पहली चाल</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>सहेजना विफल रहा</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>रीप्ले सहेजा गया</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>ड्रॉ</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>आप हारे</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>कनेक्शन अस्थिर हो गया।</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>आपके प्रतिद्वंद्वी का कनेक्शन टूट गया।</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>आपके प्रतिद्वंद्वी ने हार मान ली।</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>परफ़ेक्ट गेम!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>एक ही स्थिति चार बार आई।</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>समय समाप्त हो गया।</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>आपने हार मान ली।</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>आप जीते</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>हार मानें</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>अगर आप अभी हार मानते हैं, तो यह मैच हार गिना जाएगा।</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>हार मानें</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>मैच से हार मानें?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>मैच अभी सहेजा नहीं जा सका। कनेक्शन लौटने पर भेज दिया जाएगा।</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>मैच सहेजा नहीं जा सका।</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>रीप्ले सहेजें</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>मैंने Zelbar का एक मैच खेला!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>सोच रहा है...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>मुख्य स्क्रीन</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>अपना एक पासा टैप करें, फिर उसे चलाने के लिए चमकते खाने को। जीतने के लिए आखिरी पंक्ति से गोल में जाएँ या प्रतिद्वंद्वी के सभी पासे ढक दें।</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>बनाम</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>आपकी बारी</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>छलांग</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>चाल की शैली</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>टेलीपोर्ट</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>यह नाम इस्तेमाल नहीं किया जा सकता। नाम 1 से 16 अक्षरों का हो, केवल रिक्त स्थान न हो, और उसमें टैब, पंक्ति विराम या अदृश्य अक्षर न हों।</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>इस सीज़न में अभी तक कोई रैंक में नहीं है।</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>रेटिंग</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>लगातार जीत</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>जीत</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>गणना हो रही है...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>वर्तमान जीत क्रम</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>ड्रॉ</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>ड्रॉ (पहले)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>ड्रॉ (दूसरे)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>सबसे लंबा जीत क्रम</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>हार</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>हार (पहले)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>हार (दूसरे)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>परफ़ेक्ट गेम</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>स्थान</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>रेटिंग</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>दर्शक</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>कुल मैच</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>खिलाड़ी</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>जीत</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>जीत (पहले)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>जीत (दूसरे)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>इंजन की नज़र में आपकी संभावनाएँ</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>इंजन इस मैच का आकलन नहीं कर सका।</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>यह रीप्ले चलाया नहीं जा सकता।</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>कनेक्शन टूटा</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>प्रतिद्वंद्वी</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>परफ़ेक्ट गेम</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>दोहराव</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>हार मानी</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>समय समाप्त</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>यह Google खाता पहले से किसी दूसरे खिलाड़ी से जुड़ा है। क्या आप इसके बजाय उस खिलाड़ी के रूप में साइन इन करना चाहते हैं?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>खाता पहले से जुड़ा है</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>अपना डेटा सुरक्षित रखने और दूसरे डिवाइस पर खेलने के लिए अपने खाते को Google से जोड़ें।</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>खाता जोड़ना विफल रहा। कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>आपका खाता अब जुड़ गया है। कृपया ऐप को फिर से शुरू करें।</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>खाता जुड़ गया</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>आपका खाता Google से जुड़ा है।</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Google से साइन इन करें</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>श्रेय</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>बदलाव लागू करने के लिए ऐप को फिर से शुरू करना होगा।</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>पुनः आरंभ आवश्यक</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>पुनः आरंभ करें</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans Devanagari</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>शुरू नहीं हो सका।</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>फ़ॉन्ट लोड हो रहा है ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>कनेक्ट हो रहा है ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>साइन इन: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>साइन इन हो रहा है ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Zelbar खेलने के लिए धन्यवाद! क्या आप ऐप को रेटिंग देना चाहेंगे?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>नहीं, धन्यवाद</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>अभी रेट करें</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>क्या आपको Zelbar पसंद आ रहा है?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>सहेजे गए रीप्ले पढ़े नहीं जा सके। उन्हें अलग रख दिया गया है और अब से नए रीप्ले सहेजे जाएँगे।</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>क्या आप यह रीप्ले हटाना चाहते हैं?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>रीप्ले हटाएँ</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>रीप्ले हटाया नहीं जा सका।</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>अभी तक कोई रीप्ले सहेजा नहीं गया। मैच के परिणाम से एक सहेजें।</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>फ़्री</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>अभ्यास</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>रूम</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>स्टैंडर्ड</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>वैरायटी</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>वह रूम मौजूद नहीं है।</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>अमान्य रूम आईडी।</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>इस रूम का मैच अभी शुरू नहीं हुआ है।</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>बोर्ड</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>आसान</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>कठिन</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>मोंटे कार्लो</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>पहले</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>प्रतिद्वंद्वी</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>अभ्यास मैच</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>यादृच्छिक</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>दूसरे</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>सममित</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>सोचने का समय (सेकंड)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>चाल का क्रम</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>रूम बनाया जा रहा है...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>प्रतिद्वंद्वी खोजा जा रहा है...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>रूम खोजा जा रहा है...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>चलो Zelbar खेलते हैं! इस आईडी से मेरे रूम में शामिल हों।</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>प्रतिद्वंद्वी की प्रतीक्षा हो रही है...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>आपके पिछले मैच के बारे में</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>विज्ञापनों के बारे में</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>कनेक्शन टूटने के कारण आपका पिछला मैच पहले ही समाप्त हो चुका है।</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>आपके पिछले मैच पर लौट रहे हैं...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>अकेले खेलें</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>अपने किसी एक पासे को किसी भी दिशा में एक खाना चलाएँ। सबसे दूर की पंक्ति के पीछे गोल तक पहुँचें, या प्रतिद्वंद्वी के सभी पासों को ढक दें और जीतें।</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>स्टैंडर्ड नियम</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> लगातार जीत</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>ट्यूटोरियल</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>आपने एक ही मैच को बहुत बार छोड़ा है, इसलिए आप उसमें वापस नहीं जा सकते।</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>बोर्ड पर विशेष पासे और बाधाएँ दिखाई देती हैं। गोल तक पहुँचें या प्रतिद्वंद्वी के सभी पासों को ढक दें और जीतें।</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>वैरायटी नियम</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>साइन-इन विफल</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>आपके खिलाड़ी से साइन इन नहीं हो सका। फिर से प्रयास करें, या नए खिलाड़ी के रूप में शुरू करें (तब आपकी वर्तमान प्रगति खो जाएगी)।</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>नया खिलाड़ी</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>प्रतीक्षा करें</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>अपने किसी पासे को सबसे दूर की पंक्ति से उसके पीछे के गोल में ले जाएँ, या विरोधी के हर पासे को ढक दें।</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>पासा आठों में से किसी भी दिशा में एक खाना चलता है और पास के किसी ढेर पर चढ़ सकता है जो उसके लिए काफ़ी नीचा हो। जिस पासे के ऊपर दूसरा पासा हो, वह नहीं चल सकता।</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>अपने किसी पासे पर टैप करें ताकि दिखे वह कहाँ जा सकता है, फिर उसे वहाँ ले जाने के लिए चमकते खाने पर टैप करें।</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>जब वही स्थिति चौथी बार बनती है, तो मैच ड्रॉ पर खत्म होता है।</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>साधारण पासा दो स्तर ऊँचे ढेर तक चढ़ता है। ऊँची छलाँग वाला पासा तीन स्तर तक, और नीची छलाँग वाला केवल एक स्तर तक।</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>लंबा पासा दो स्तर ऊँचा होता है: वह ढेरों को ऊँचा बनाता है, और अपनी छलाँग शक्ति से नीचे के ढेरों पर चढ़ता है।</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>रेटेड मैच आपकी रेटिंग बढ़ाते या घटाते हैं। IRON से LEGEND तक आपका ग्रेड हर सीज़न में आपकी रेटिंग के अनुसार होता है।</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>आसान और मोंटे कार्लो खेल सीखने के लिए ठीक हैं। सामान्य एक प्रशिक्षित नेटवर्क से खेलता है। कठिन उसी नेटवर्क से आगे की चालें सोचता है और कोई छोटी अनिवार्य जीत नहीं चूकता: यह सबसे मज़बूत प्रतिद्वंद्वी है। सामान्य और कठिन केवल 5x6 बोर्ड पर खेलते हैं।</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>अभी यहाँ कुछ नहीं है।</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>अपडेट</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Google से साइन-इन रद्द कर दिया गया।</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>अभी कोई समर्थक सूचीबद्ध नहीं है।</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>हमारे समर्थकों का धन्यवाद</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>संगीत</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>ध्वनि प्रभाव</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>अपडेट की जाँच हो रही है ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>तैयारी हो रही है ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>यह पृष्ठ खाली है: यह खेल के अगले संस्करण में आएगा।</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>रैंकिंग</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>रिकॉर्ड</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>रीप्ले</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>समाचार</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>अभी उपलब्ध नहीं</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>इस संस्करण में ऑनलाइन मैच उपलब्ध नहीं हैं। सोलो खेल ऑफ़लाइन चलता है।</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>रूम मैच</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>रूम</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>नियम</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>सोलो</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>रेटेड मैच</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>कनेक्शन अस्थिर है</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>पासे के ऊपर के बिंदु उसकी कूदने की शक्ति दिखाते हैं: वह उस संख्या से नीचे के ढेर पर चढ़ सकता है।</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>बोर्ड घुमाने के लिए उस पर खींचें। नीचे के तीर वाले बटन दृश्य को बाएँ या दाएँ घुमाते हैं, और 1, 2 व 3 देखने का कोण चुनते हैं।</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>रेटिंग %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>सर्वर का रखरखाव चल रहा है। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>चित्र क्लिपबोर्ड पर कॉपी किया गया और %1 के रूप में सहेजा गया।</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>चित्र %1 के रूप में सहेजा गया।</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>फ़ॉलो करें</translation>
    </message>
</context>
</TS>
