<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>সার্ভারের সাথে সংযোগ করা যায়নি। অনুগ্রহ করে আপনার সংযোগ পরীক্ষা করে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Zelbar-এর নতুন সংস্করণ পাওয়া যাচ্ছে। খেলা চালিয়ে যেতে অনুগ্রহ করে অ্যাপটি আপডেট করুন।</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>আপডেট প্রয়োজন</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>সার্ভারের রক্ষণাবেক্ষণ চলছে। আবার চালু হবে: </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>রক্ষণাবেক্ষণ চলছে</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>শীঘ্রই আসছে</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>লোড হচ্ছে ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>সিজন</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>স্ট্যান্ডার্ড</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>আপনি কি শিরোনাম পর্দায় ফিরে যেতে চান?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>শিরোনামে ফিরুন</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>শিরোনামে যান</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>ভ্যারাইটি</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>গ্রেড</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>কম্পিউটার প্রতিপক্ষ</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>উঁচু লাফের পাশা</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>চালার নিয়ম</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>লক্ষ্য</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>পুনরাবৃত্তি</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>উঁচু পাশা</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>নিয়ন্ত্রণ</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>আপনাকে আরও প্রাসঙ্গিক বিজ্ঞাপন দেখাতে আপনার ডেটা ব্যবহার করা হয়।</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>আবার</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>এই ম্যাচটি চালিয়ে যাওয়া যায়নি।</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>আপনি</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>প্রথম চাল</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>সংরক্ষণ ব্যর্থ হয়েছে</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>রিপ্লে সংরক্ষিত</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>ড্র</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>আপনি হেরেছেন</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>সংযোগ অস্থির হয়ে গেছে।</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>আপনার প্রতিপক্ষের সংযোগ বিচ্ছিন্ন হয়েছে।</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>আপনার প্রতিপক্ষ হার মেনেছে।</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>পারফেক্ট গেম!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>একই অবস্থান চারবার এসেছে।</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>সময় শেষ।</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>আপনি হার মেনেছেন।</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>আপনি জিতেছেন</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>হার মানুন</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>এখন হার মানলে ম্যাচটি পরাজয় হিসেবে গণ্য হবে।</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>হার মানুন</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>ম্যাচে হার মানবেন?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>ম্যাচটি এখনও সংরক্ষণ করা যায়নি। সংযোগ ফিরলে পাঠানো হবে।</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>ম্যাচটি সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>রিপ্লে সংরক্ষণ</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>শেয়ার</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>আমি Zelbar-এ একটি ম্যাচ খেলেছি!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>ভাবছে...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>মূল পর্দা</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>আপনার একটি ছক্কায় ট্যাপ করুন, তারপর সরাতে আলোকিত ঘরে ট্যাপ করুন। জিততে শেষ সারি থেকে গোলে ঢুকুন বা প্রতিপক্ষের সব ছক্কা ঢেকে দিন।</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>বনাম</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>আপনার পালা</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>লাফ</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>চলার ধরন</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>টেলিপোর্ট</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>এই নামটি ব্যবহার করা যাবে না। নাম ১ থেকে ১৬ অক্ষরের, শুধু ফাঁকা জায়গা নয়, এবং ট্যাব, লাইন ব্রেক বা অদৃশ্য অক্ষর ছাড়া হতে হবে।</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>নাম বদলান</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>এই সিজনে এখনও কেউ র‍্যাঙ্কিংয়ে নেই।</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>রেটিং</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>টানা জয়</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>জয়</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>গণনা চলছে...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>বর্তমান জয়ের ধারা</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>ড্র</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>ড্র (প্রথমে)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>ড্র (দ্বিতীয়তে)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>দীর্ঘতম জয়ের ধারা</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>পরাজয়</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>পরাজয় (প্রথমে)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>পরাজয় (দ্বিতীয়তে)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>পারফেক্ট গেম</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>স্থান</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>রেটিং</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>দর্শক</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>মোট ম্যাচ</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>খেলোয়াড়</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>জয়</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>জয় (প্রথমে)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>জয় (দ্বিতীয়তে)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>ইঞ্জিনের চোখে আপনার সম্ভাবনা</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>ইঞ্জিন এই ম্যাচটি মূল্যায়ন করতে পারেনি।</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>এই রিপ্লে চালানো যাবে না।</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>সংযোগ বিচ্ছিন্ন</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>প্রতিপক্ষ</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>পারফেক্ট গেম</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>পুনরাবৃত্তি</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>হার মানা</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>সময় শেষ</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>আপনি</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>অ্যাকাউন্ট</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>এই Google অ্যাকাউন্টটি ইতিমধ্যে অন্য একজন খেলোয়াড়ের সাথে যুক্ত। আপনি কি তার বদলে সেই খেলোয়াড় হিসেবে সাইন ইন করতে চান?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>অ্যাকাউন্ট ইতিমধ্যে যুক্ত</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>আপনার ডেটা সুরক্ষিত রাখতে ও অন্য ডিভাইসে খেলতে আপনার অ্যাকাউন্ট Google-এর সাথে যুক্ত করুন।</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>অ্যাকাউন্ট যুক্ত করা যায়নি। অনুগ্রহ করে পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>আপনার অ্যাকাউন্ট যুক্ত হয়েছে। অনুগ্রহ করে অ্যাপটি আবার চালু করুন।</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>অ্যাকাউন্ট যুক্ত হয়েছে</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>আপনার অ্যাকাউন্ট Google-এর সাথে যুক্ত।</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Google দিয়ে সাইন ইন করুন</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>কৃতজ্ঞতা</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>পরিবর্তন কার্যকর করতে অ্যাপটি আবার চালু করতে হবে।</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>আবার চালু করা প্রয়োজন</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>আবার চালু করুন</translation>
    </message>
    <message id="StandardFont">
        <source>Noto Sans</source>
        <translation>Noto Sans Bengali</translation>
    </message>
    <message id="Start/GameTitle">
        <source>ZELBAR</source>
        <translation>ZELBAR</translation>
    </message>
    <message id="Start/StageError">
        <source>Could not start.</source>
        <translation>শুরু করা যায়নি।</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>ফন্ট লোড হচ্ছে ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>সংযোগ করা হচ্ছে ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>সাইন ইন: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>সাইন ইন হচ্ছে ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Zelbar খেলার জন্য ধন্যবাদ! আপনি কি অ্যাপটিকে রেটিং দিতে চান?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>না, ধন্যবাদ</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>পরে</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>এখনই রেটিং দিন</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Zelbar কি ভালো লাগছে?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>সংরক্ষিত রিপ্লে পড়া যায়নি। সেগুলো আলাদা করে রাখা হয়েছে, এখন থেকে নতুন রিপ্লে রাখা হবে।</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>আপনি কি এই রিপ্লেটি মুছতে চান?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>রিপ্লে মুছুন</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>রিপ্লে মুছে ফেলা যায়নি।</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>এখনও কোনো রিপ্লে সংরক্ষিত হয়নি। ম্যাচের ফলাফল থেকে একটি সংরক্ষণ করুন।</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>ফ্রি</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>অনুশীলন</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>রুম</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>স্ট্যান্ডার্ড</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>ভ্যারাইটি</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>সেই রুমটি নেই।</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>অবৈধ রুম আইডি।</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>এই রুমের ম্যাচ এখনও শুরু হয়নি।</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>বোর্ড</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>সহজ</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>কঠিন</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>মন্টে কার্লো</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>সাধারণ</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>প্রথমে</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>প্রতিপক্ষ</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>অনুশীলন ম্যাচ</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>এলোমেলো</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>দ্বিতীয়তে</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>প্রতিসম</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>ভাবার সময় (সেকেন্ড)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>চালের ক্রম</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>রুম তৈরি হচ্ছে...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>প্রতিপক্ষ খোঁজা হচ্ছে...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>রুম খোঁজা হচ্ছে...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>চলো Zelbar খেলি! এই আইডি দিয়ে আমার রুমে যোগ দাও।</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>প্রতিপক্ষের জন্য অপেক্ষা করা হচ্ছে...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>আপনার আগের ম্যাচ সম্পর্কে</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>বিজ্ঞাপন সম্পর্কে</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>সংযোগ বিচ্ছিন্ন হওয়ায় আপনার আগের ম্যাচটি ইতিমধ্যে শেষ হয়ে গেছে।</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>আপনার আগের ম্যাচে ফিরে যাওয়া হচ্ছে...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>একা খেলুন</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>আপনার যেকোনো একটি পাশা যেকোনো দিকে এক ঘর চালান। সবচেয়ে দূরের সারির পিছনের গোলে পৌঁছান, অথবা প্রতিপক্ষের সব পাশা ঢেকে দিয়ে জিতুন।</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>স্ট্যান্ডার্ড নিয়ম</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> টানা জয়</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>টিউটোরিয়াল</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>আপনি একই ম্যাচ অনেকবার ছেড়েছেন, তাই সেখানে আর ফিরতে পারবেন না।</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>বোর্ডে বিশেষ পাশা ও বাধা দেখা যায়। গোলে পৌঁছান অথবা প্রতিপক্ষের সব পাশা ঢেকে দিয়ে জিতুন।</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>ভ্যারাইটি নিয়ম</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>সাইন-ইন ব্যর্থ</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>আপনার খেলোয়াড় দিয়ে সাইন ইন করা যায়নি। আবার চেষ্টা করুন, অথবা নতুন খেলোয়াড় হিসেবে শুরু করুন (তখন বর্তমান অগ্রগতি হারিয়ে যাবে)।</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>নতুন খেলোয়াড়</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>অপেক্ষা করুন</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>আপনার একটি ছক্কা সবচেয়ে দূরের সারি থেকে তার পেছনের গোলে নিয়ে যান, অথবা প্রতিপক্ষের প্রতিটি ছক্কা ঢেকে দিন।</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>একটি ছক্কা আটটি দিকের যেকোনো দিকে এক ঘর চলে এবং পাশের যথেষ্ট নিচু স্তূপে উঠতে পারে। যে ছক্কার ওপরে অন্য ছক্কা আছে, সেটি চলতে পারে না।</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>আপনার একটি ছক্কায় ট্যাপ করে দেখুন সেটি কোথায় যেতে পারে, তারপর আলোকিত ঘরে ট্যাপ করে সেখানে নিয়ে যান।</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>একই অবস্থান চতুর্থবার তৈরি হলে ম্যাচ ড্রতে শেষ হয়।</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>সাধারণ ছক্কা দুই স্তর পর্যন্ত উঁচু স্তূপে উঠতে পারে। উঁচু লাফের ছক্কা তিন স্তর পর্যন্ত, নিচু লাফের ছক্কা মাত্র এক স্তর।</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>লম্বা ছক্কা দুই স্তর উঁচু: এটি স্তূপকে আরও উঁচু করে, আর নিজের লাফের শক্তির চেয়ে নিচু স্তূপে ওঠে।</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>রেটেড ম্যাচ আপনার রেটিং বাড়ায় বা কমায়। IRON থেকে LEGEND পর্যন্ত আপনার গ্রেড প্রতিটি সিজনে রেটিং অনুযায়ী হয়।</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>সহজ ও মন্টে কার্লো খেলা শেখার জন্য উপযুক্ত। সাধারণ একটি প্রশিক্ষিত নেটওয়ার্ক দিয়ে খেলে। কঠিন সেই নেটওয়ার্ক দিয়ে সামনের চাল ভেবে দেখে এবং কোনো ছোট বাধ্যতামূলক জয় হাতছাড়া করে না: এটিই সবচেয়ে শক্তিশালী প্রতিপক্ষ। সাধারণ ও কঠিন শুধু 5x6 বোর্ডে খেলে।</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>এখানে এখনও কিছু নেই।</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>বিজ্ঞপ্তি</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>আপডেট</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Google দিয়ে সাইন-ইন বাতিল করা হয়েছে।</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>এখনও কোনো সমর্থক তালিকায় নেই।</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>আমাদের সমর্থকদের ধন্যবাদ</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>সংগীত</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>চালু</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>সাউন্ড ইফেক্ট</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>আপডেট খোঁজা হচ্ছে ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>প্রস্তুত হচ্ছে ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>এই পৃষ্ঠাটি খালি: এটি গেমের পরবর্তী সংস্করণে আসবে।</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>প্রোফাইল</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>র‍্যাংকিং</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>রেকর্ড</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>রিপ্লে</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>খবর</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>এখনও উপলব্ধ নয়</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>এই সংস্করণে অনলাইন ম্যাচ উপলব্ধ নয়। একক খেলা অফলাইনে চলে।</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>রুম ম্যাচ</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>রুম</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>নিয়ম</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>একক</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>রেটেড ম্যাচ</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>সংযোগ অস্থির</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>ছক্কার উপরের ফোঁটাগুলো তার লাফের শক্তি দেখায়: সেই সংখ্যার চেয়ে নিচু স্তূপে সে উঠতে পারে।</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>বোর্ড ঘোরাতে তার ওপর টানুন। নিচের তীর বোতামগুলো দৃশ্য বাঁয়ে বা ডানে ঘোরায়, আর ১, ২ ও ৩ দেখার কোণ বেছে নেয়।</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>রেটিং %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>সার্ভারের রক্ষণাবেক্ষণ চলছে। অনুগ্রহ করে পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>ছবিটি ক্লিপবোর্ডে কপি করা হয়েছে এবং %1 নামে সংরক্ষিত হয়েছে।</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>ছবিটি %1 নামে সংরক্ষিত হয়েছে।</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>অনুসরণ করুন</translation>
    </message>
</context>
</TS>
