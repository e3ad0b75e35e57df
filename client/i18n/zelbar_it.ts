<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>Impossibile connettersi al server. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>È disponibile una nuova versione di Zelbar. Aggiorna l'app per continuare a giocare.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>Il server è in manutenzione. Tornerà disponibile il </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>Manutenzione in corso</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Prossimamente</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Caricamento ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>Stagione</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>Vuoi tornare alla schermata del titolo?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>Torna al titolo</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>Vai al titolo</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Varietà</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Gradi</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Avversari del computer</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Dado dal salto alto</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Come muoversi</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Obiettivo</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Ripetizione</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>Dadi alti</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>I tuoi dati vengono usati per mostrarti annunci più pertinenti.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>Ancora</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>Via</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>Non è stato possibile continuare questa partita.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>Inizia</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Replay salvato</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>PAREGGIO</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>HAI PERSO</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>La connessione è diventata instabile.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Il tuo avversario si è disconnesso.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Il tuo avversario si è ritirato.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>Partita perfetta!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>La stessa posizione si è ripetuta quattro volte.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>Il tempo è scaduto.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Ti sei ritirato.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>HAI VINTO</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Ritirati</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Se ti ritiri ora, la partita conterà come una sconfitta.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Ritirati</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>Ritirarsi dalla partita?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>Non è stato ancora possibile salvare la partita. Verrà inviata quando la connessione tornerà.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>Impossibile salvare la partita.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Salva replay</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Ho giocato una partita a Zelbar!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>PENSA...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>Inizio</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Tocca uno dei tuoi dadi, poi una casella illuminata per muoverlo. Per vincere entra nella meta dall'ultima fila o copri tutti i dadi avversari.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>TOCCA A TE</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Stile di movimento</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Teletrasporto</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Questo nome non può essere usato. Un nome ha da 1 a 16 caratteri, non solo spazi, e senza tabulazioni, a capo o caratteri invisibili.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Cambia nome</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>Nessuno è ancora in classifica in questa stagione.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Punteggio</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Calcolo in corso...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Serie attuale</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Pareggi</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Pareggi (primo)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Pareggi (secondo)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>Serie più lunga</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Sconfitte</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Sconfitte (primo)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Sconfitte (secondo)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Partite perfette</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Posizione</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Punteggio</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>Spettatori</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Partite totali</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Vittorie (primo)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Vittorie (secondo)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Le tue possibilità secondo il motore</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>Il motore non è riuscito a valutare questa partita.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Questo replay non può essere riprodotto.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Disconnessione</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Partita perfetta</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Ripetizione</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Ritiro</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Questo account Google è già collegato a un altro giocatore. Vuoi accedere come quel giocatore?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Account già collegato</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Collega il tuo account a Google per proteggere i tuoi dati e giocare su altri dispositivi.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>Collegamento dell'account non riuscito. Riprova più tardi.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Il tuo account è ora collegato. Riavvia l'app.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Account collegato</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Il tuo account è collegato a Google.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>L'app deve essere riavviata per applicare la modifica.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>Riavvia</translation>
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
        <translation>Impossibile avviare.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Caricamento del carattere ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Connessione ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Accesso eseguito: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Accesso in corso ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Grazie per aver giocato a Zelbar! Ti va di valutare l'app?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Valuta ora</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Ti piace Zelbar?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>Non è stato possibile leggere i replay salvati. Sono stati messi da parte e da ora si conservano i nuovi replay.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>Vuoi eliminare questo replay?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Elimina replay</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>Non è stato possibile eliminare il replay.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Nessun replay salvato. Salvane uno dal risultato di una partita.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Libera</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Allenamento</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Stanza</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Varietà</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Questa stanza non esiste.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>ID stanza non valido.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>La partita in questa stanza non è ancora iniziata.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Partita di allenamento</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Simmetrico</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Tempo di riflessione (secondi)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Ordine di turno</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Creazione della stanza...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Ricerca di un avversario...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Ricerca della stanza...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Giochiamo a Zelbar! Entra nella mia stanza con questo ID.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>In attesa dell'avversario...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>Sulla tua partita precedente</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>Sugli annunci</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>La tua partita precedente è già terminata perché ti sei disconnesso.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Ritorno alla partita precedente...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Gioco singolo</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Muovi uno dei tuoi dadi di una casella in qualsiasi direzione. Raggiungi la meta oltre l'ultima fila o copri tutti i dadi dell'avversario per vincere.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Regole standard</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> vittorie di fila</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Hai lasciato la stessa partita troppe volte, quindi non puoi più tornarci.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>Sul tabellone compaiono dadi speciali e ostacoli. Raggiungi la meta o copri tutti i dadi dell'avversario per vincere.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Regole varietà</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>Impossibile accedere con il tuo giocatore. Riprova oppure inizia come nuovo giocatore (i progressi attuali andranno persi).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Attendi</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Porta uno dei tuoi dadi dalla fila più lontana nella porta dietro di essa, oppure copri tutti i dadi dell'avversario.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Un dado si muove di una casella in una delle otto direzioni e può salire su una pila vicina abbastanza bassa. Un dado con un altro sopra non può muoversi.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Tocca uno dei tuoi dadi per vedere dove può andare, poi tocca una casella evidenziata per spostarlo.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Quando la stessa posizione si presenta per la quarta volta, la partita finisce in parità.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Un dado normale sale su pile alte fino a due livelli. Un dado a salto alto sale fino a tre livelli, uno a salto basso solo uno.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Un dado alto è alto due livelli: rende le pile più alte e sale su pile più basse della sua forza di salto.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Le partite classificate alzano o abbassano il tuo punteggio. Il tuo grado, da IRON a LEGEND, segue il punteggio in ogni stagione.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Facile e Monte Carlo sono adatti per imparare il gioco. Normale gioca con una rete addestrata. Difficile calcola in anticipo con quella rete e non si lascia sfuggire nessuna vittoria forzata breve: è l’avversario più forte. Normale e Difficile giocano solo sulla scacchiera 5x6.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Ancora niente qui.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Avvisi</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Novità</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>L'accesso con Google è stato annullato.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Non ci sono ancora sostenitori in elenco.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Grazie ai nostri sostenitori</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>Sì</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Controllo degli aggiornamenti ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Preparazione ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Questa pagina è vuota: arriverà in una versione successiva del gioco.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Classifica</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Statistiche</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Replay</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Non ancora disponibile</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Le partite online non sono disponibili in questa versione. Il gioco in solitario funziona offline.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Partita in stanza</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Stanza</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Solitario</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Partita classificata</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Connessione instabile</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>I punti sulla faccia superiore di un dado indicano la sua forza di salto: sale su pile più basse di quel numero.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Trascina sul tabellone per ruotarlo. I pulsanti freccia in basso ruotano la vista a sinistra o a destra, e 1, 2 e 3 scelgono l'angolo di visuale.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>PUNTEGGIO %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>Il server è in manutenzione. Riprova più tardi.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>L'immagine è stata copiata negli appunti e salvata come %1.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>L'immagine è stata salvata come %1.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Seguici</translation>
    </message>
</context>
</TS>
