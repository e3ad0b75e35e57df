<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>Keine Verbindung zum Server. Bitte prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Eine neue Version von Zelbar ist verfügbar. Bitte aktualisiere die App, um weiterzuspielen.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>Der Server wird gerade gewartet. Voraussichtlich zurück um </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>Wartungsarbeiten</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Demnächst</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>Möchtest du zum Titelbildschirm zurückkehren?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>Zurück zum Titel</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>Zum Titel</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Variante</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Ränge</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Computergegner</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Hochsprung-Würfel</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Bewegung</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Spielziel</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Wiederholung</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>Hohe Würfel</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>Deine Daten werden genutzt, um dir passendere Werbung zu zeigen.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>Nochmal</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>Los</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>Diese Partie konnte nicht fortgesetzt werden.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>Beginnt</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Wiederholung gespeichert</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>UNENTSCHIEDEN</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>VERLOREN</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>Die Verbindung wurde instabil.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Die Verbindung deines Gegners wurde getrennt.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Dein Gegner hat aufgegeben.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>Perfektes Spiel!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>Dieselbe Stellung kam viermal vor.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>Die Zeit ist abgelaufen.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Du hast aufgegeben.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>GEWONNEN</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Aufgeben</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Wenn du jetzt aufgibst, zählt die Partie als Niederlage.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Aufgeben</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>Partie aufgeben?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>Die Partie konnte noch nicht gespeichert werden. Sie wird gesendet, sobald die Verbindung wieder steht.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>Die Partie konnte nicht gespeichert werden.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Ich habe eine Partie Zelbar gespielt!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>DENKT NACH ...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>Zum Start</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Tippe einen deiner Würfel an, dann ein leuchtendes Feld, um ihn zu ziehen. Zieh von der hintersten Reihe ins Ziel oder bedecke alle Würfel des Gegners, um zu gewinnen.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>DU BIST DRAN</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Sprung</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Bewegungsstil</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Teleport</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Dieser Name kann nicht verwendet werden. Ein Name hat 1 bis 16 Zeichen, besteht nicht nur aus Leerzeichen und enthält keine Tabulatoren, Zeilenumbrüche oder unsichtbaren Zeichen.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>In dieser Saison ist noch niemand platziert.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Wertung</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Unentschieden</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Unentschieden (Anzug)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Unentschieden (Nachzug)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Niederlagen (Anzug)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Niederlagen (Nachzug)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Perfekte Spiele</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Wertung</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>Zuschauer</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Partien gesamt</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Siege (Anzug)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Siege (Nachzug)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Deine Chancen aus Sicht der Engine</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>Die Engine konnte diese Partie nicht bewerten.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Diese Wiederholung kann nicht abgespielt werden.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Perfektes Spiel</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Wiederholung</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Aufgegeben</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Dieses Google-Konto ist bereits mit einem anderen Spieler verknüpft. Möchtest du dich stattdessen als dieser Spieler anmelden?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Konto bereits verknüpft</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Verknüpfe dein Konto mit Google, um deine Daten zu sichern und auf anderen Geräten zu spielen.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>Die Verknüpfung ist fehlgeschlagen. Bitte versuche es später erneut.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Dein Konto ist jetzt verknüpft. Bitte starte die App neu.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Konto verknüpft</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Dein Konto ist mit Google verknüpft.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>Die App muss neu starten, um die Änderung zu übernehmen.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>Neu starten</translation>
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
        <translation>Start nicht möglich.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Schrift wird geladen ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Verbindung wird hergestellt ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Angemeldet: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Anmeldung ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Danke, dass du Zelbar spielst! Möchtest du die App bewerten?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Jetzt bewerten</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Gefällt dir Zelbar?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>Die gespeicherten Wiederholungen konnten nicht gelesen werden. Sie wurden beiseitegelegt; neue Wiederholungen werden ab jetzt gespeichert.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>Möchtest du diese Wiederholung löschen?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Wiederholung löschen</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>Die Wiederholung konnte nicht gelöscht werden.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Noch keine Wiederholungen gespeichert. Speichere eine im Ergebnis eines Spiels.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Variante</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Diesen Raum gibt es nicht.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>Ungültige Raum-ID.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>Die Partie in diesem Raum hat noch nicht begonnen.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>Schwer</translation>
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
        <translation>Anzug</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Übungspartie</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Nachzug</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Symmetrisch</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Bedenkzeit (Sekunden)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Zugreihenfolge</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Raum wird erstellt...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Suche nach einem Gegner...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Suche nach dem Raum...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Lass uns Zelbar spielen! Tritt meinem Raum mit dieser ID bei.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>Warte auf deinen Gegner...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>Zu deiner letzten Partie</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>Über Werbung</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>Deine letzte Partie ist bereits beendet, weil deine Verbindung getrennt wurde.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Zurück zu deiner letzten Partie...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Einzelspiel</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Bewege einen deiner Würfel ein Feld in eine beliebige Richtung. Erreiche das Ziel hinter der hintersten Reihe oder bedecke alle Würfel deines Gegners, um zu gewinnen.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Standardregeln</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> Siege in Folge</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Einführung</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Du hast dieselbe Partie zu oft verlassen und kannst nicht mehr zu ihr zurückkehren.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>Spezielle Würfel und Hindernisse erscheinen auf dem Brett. Erreiche das Ziel oder bedecke alle Würfel deines Gegners, um zu gewinnen.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Variantenregeln</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>Dein Spieler konnte nicht angemeldet werden. Versuche es erneut oder beginne als neuer Spieler (dein bisheriger Fortschritt geht dann verloren).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Bringe einen deiner Würfel aus der hintersten Reihe ins Ziel dahinter oder bedecke jeden Würfel deines Gegners.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Ein Würfel zieht ein Feld in eine der acht Richtungen und darf auf einen benachbarten Stapel steigen, der niedrig genug ist. Ein Würfel, auf dem ein anderer liegt, kann nicht ziehen.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Tippe auf einen deiner Würfel, um zu sehen, wohin er ziehen kann, und dann auf ein markiertes Feld, um ihn dorthin zu ziehen.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Entsteht dieselbe Stellung zum vierten Mal, endet das Spiel unentschieden.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Ein gewöhnlicher Würfel steigt auf Stapel bis zu zwei Ebenen Höhe. Ein Hochsprungwürfel schafft drei Ebenen, ein Tiefsprungwürfel nur eine.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Ein hoher Würfel ist zwei Ebenen hoch: Er macht Stapel höher und steigt auf Stapel, die niedriger als seine Sprungkraft sind.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Gewertete Spiele heben oder senken deine Wertung. Dein Rang, von IRON bis LEGEND, folgt in jeder Saison deiner Wertung.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Leicht und Monte Carlo eignen sich zum Kennenlernen des Spiels. Normal spielt mit einem trainierten Netz. Schwer rechnet mit diesem Netz voraus und übersieht keinen kurzen erzwungenen Gewinn: Es ist der stärkste Gegner. Normal und Schwer spielen nur auf dem 5x6-Brett.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Hier ist noch nichts.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Hinweise</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Die Anmeldung mit Google wurde abgebrochen.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Noch sind keine Unterstützer aufgeführt.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Danke an unsere Unterstützer</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>An</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Wird vorbereitet ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Diese Seite ist leer: Sie kommt mit einer späteren Version des Spiels.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Bilanz</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Wiederholungen</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Online-Spiele sind in dieser Version nicht verfügbar. Solo-Spiele gehen auch offline.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Raumspiel</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Gewertetes Spiel</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Verbindung instabil</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>Die Augen oben auf einem Würfel zeigen seine Sprungkraft: Er klettert auf Stapel, die niedriger sind als diese Zahl.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Ziehe über das Brett, um es zu drehen. Die Pfeiltasten unten drehen die Ansicht nach links oder rechts, 1, 2 und 3 wählen den Blickwinkel.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>WERTUNG %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>Der Server wird gerade gewartet. Bitte versuche es später erneut.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>Das Bild wurde in die Zwischenablage kopiert und als %1 gespeichert.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>Das Bild wurde als %1 gespeichert.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Folge uns</translation>
    </message>
</context>
</TS>
