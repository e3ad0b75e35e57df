<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>Impossible de se connecter au serveur. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Une nouvelle version de Zelbar est disponible. Mettez l'application à jour pour continuer à jouer.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>Le serveur est en maintenance. Retour prévu le </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>Maintenance en cours</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Bientôt disponible</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Chargement ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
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
        <translation>Voulez-vous revenir à l'écran titre ?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>Retour au titre</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>Aller au titre</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Variété</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Grades</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Adversaires de l’ordinateur</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Dé à grand saut</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Comment se déplacer</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Objectif</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Répétition</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>Dés hauts</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>Vos données sont utilisées pour vous montrer des publicités plus pertinentes.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>Rejouer</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>Partez</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>Cette partie n'a pas pu continuer.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Toi</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>Commence</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>Échec de l'enregistrement</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Replay enregistré</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>MATCH NUL</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>DÉFAITE</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>La connexion est devenue instable.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Votre adversaire s'est déconnecté.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Votre adversaire a abandonné.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>Partie parfaite !</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>La même position est apparue quatre fois.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>Le temps est écoulé.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Vous avez abandonné.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>VICTOIRE</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Abandonner</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Si vous abandonnez maintenant, la partie sera comptée comme une défaite.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Abandonner</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>Abandonner la partie ?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>La partie n'a pas encore pu être enregistrée. Elle sera envoyée au retour de la connexion.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>La partie n'a pas pu être enregistrée.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Enregistrer le replay</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>J'ai joué une partie de Zelbar !</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>RÉFLEXION...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>Accueil</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Touche un de tes dés, puis une case en surbrillance pour le déplacer. Pour gagner, entre dans le but depuis la dernière rangée ou recouvre tous les dés adverses.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>À TOI</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Saut</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Style de déplacement</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Téléportation</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Ce nom ne peut pas être utilisé. Un nom compte de 1 à 16 caractères, pas uniquement des espaces, sans tabulation, saut de ligne ni caractère invisible.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Changer de nom</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>Personne n'est encore classé cette saison.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Classement Elo</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Série en cours</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Nuls</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Nuls (premier)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Nuls (second)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Défaites (premier)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Défaites (second)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Parties parfaites</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Classement Elo</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>Spectateurs</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Parties jouées</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Victoires (premier)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Victoires (second)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Vos chances, selon le moteur</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>Le moteur n’a pas pu évaluer cette partie.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Ce replay ne peut pas être lu.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Partie parfaite</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Répétition</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Abandon</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Ce compte Google est déjà lié à un autre joueur. Voulez-vous plutôt vous connecter en tant que ce joueur ?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Compte déjà lié</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Liez votre compte à Google pour protéger vos données et jouer sur d'autres appareils.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>La liaison du compte a échoué. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Votre compte est maintenant lié. Veuillez redémarrer l'application.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Compte lié</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Votre compte est lié à Google.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>L'application doit redémarrer pour appliquer la modification.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>Redémarrer</translation>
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
        <translation>Démarrage impossible.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Chargement de la police ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Connexion ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Connecté : %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Connexion au compte ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Merci de jouer à Zelbar ! Voulez-vous noter l'application ?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>Non, merci</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Noter maintenant</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Vous aimez Zelbar ?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>Les replays enregistrés n'ont pas pu être lus. Ils ont été mis de côté et les nouveaux replays sont conservés désormais.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>Voulez-vous supprimer ce replay ?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Supprimer le replay</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>Le replay n'a pas pu être supprimé.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Aucun replay enregistré pour l'instant. Enregistrez-en un depuis le résultat d'une partie.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Salle</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Variété</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Cette salle n'existe pas.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>Identifiant de salle non valide.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>La partie de cette salle n'a pas encore commencé.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Plateau</translation>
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
        <translation>Monte-Carlo</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Partie d'entraînement</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Symétrique</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Temps de réflexion (secondes)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Ordre de jeu</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Création d'une salle...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Recherche d'un adversaire...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Recherche de la salle...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Jouons à Zelbar ! Rejoins ma salle avec cet identifiant.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>En attente de votre adversaire...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>À propos de votre partie précédente</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>À propos des publicités</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>Votre partie précédente est déjà terminée car vous avez été déconnecté.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Retour à votre partie précédente...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Jeu en solo</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Déplacez un de vos dés d'une case dans n'importe quelle direction. Atteignez le but derrière la dernière rangée ou recouvrez tous les dés adverses pour gagner.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Règles standard</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> victoires d'affilée</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Didacticiel</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Vous avez quitté la même partie trop souvent, vous ne pouvez donc plus y revenir.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>Des dés spéciaux et des obstacles apparaissent sur le plateau. Atteignez le but ou recouvrez tous les dés adverses pour gagner.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Règles variété</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>Impossible de connecter ton joueur. Réessaie, ou commence avec un nouveau joueur (ta progression actuelle sera alors perdue).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Amène un de tes dés de la rangée la plus éloignée dans le but situé derrière, ou recouvre tous les dés de ton adversaire.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Un dé avance d'une case dans l'une des huit directions et peut monter sur une pile voisine assez basse. Un dé recouvert par un autre ne peut pas bouger.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Touche un de tes dés pour voir où il peut aller, puis touche une case en surbrillance pour l'y déplacer.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Quand la même position se présente pour la quatrième fois, la partie se termine par un match nul.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Un dé ordinaire monte sur des piles de deux niveaux au plus. Un dé à grand saut monte jusqu'à trois niveaux, un dé à petit saut un seul.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Un grand dé fait deux niveaux de haut : il rend les piles plus hautes et monte sur les piles plus basses que sa puissance de saut.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Les parties classées font monter ou baisser ton classement. Ton grade, de IRON à LEGEND, suit ton classement à chaque saison.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Facile et Monte-Carlo conviennent pour apprendre le jeu. Normal joue avec un réseau entraîné. Difficile calcule à l’avance avec ce réseau et ne laisse passer aucun gain forcé court : c’est l’adversaire le plus fort. Normal et Difficile jouent uniquement sur le plateau 5x6.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Rien ici pour l'instant.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Annonces</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Nouveautés</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>La connexion avec Google a été annulée.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Aucun soutien n'est encore listé.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Merci à nos soutiens</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Recherche de mises à jour ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Préparation ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Cette page est vide : elle arrivera dans une prochaine version du jeu.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Palmarès</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Pas encore disponible</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Les parties en ligne ne sont pas disponibles dans cette version. Le jeu en solo fonctionne hors ligne.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Partie en salon</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Salon</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Partie classée</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Connexion instable</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>Les points sur le dessus d'un dé indiquent sa force de saut : il monte sur les piles plus basses que ce nombre.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Faites glisser sur le plateau pour le tourner. Les flèches en bas tournent la vue à gauche ou à droite, et 1, 2 et 3 choisissent l'angle de vue.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>COTE %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>Le serveur est en maintenance. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>L'image a été copiée dans le presse-papiers et enregistrée sous %1.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>L'image a été enregistrée sous %1.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Suivez-nous</translation>
    </message>
</context>
</TS>
