<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>No se pudo conectar con el servidor. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Hay una nueva versión de Zelbar disponible. Actualiza la aplicación para seguir jugando.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>El servidor está en mantenimiento. Volverá a estar disponible el </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>En mantenimiento</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Próximamente</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Cargando ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>¿Quieres volver a la pantalla de título?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>Volver al título</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>Ir al título</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Variedad</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Rangos</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Rivales de la máquina</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Dado de salto alto</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Cómo moverse</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Objetivo</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Repetición</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>Dados altos</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>Tus datos se usan para mostrarte anuncios más relevantes.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>Otra vez</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>¡Ya!</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>No se pudo continuar esta partida.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>Empieza</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Repetición guardada</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>EMPATE</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>PERDISTE</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>La conexión se volvió inestable.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Tu rival se desconectó.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Tu rival se rindió.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>¡Partida perfecta!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>La misma posición se repitió cuatro veces.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Te rendiste.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>GANASTE</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Rendirse</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Si te rindes ahora, la partida contará como derrota.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Rendirse</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>¿Rendirse en la partida?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>La partida aún no se pudo guardar. Se enviará cuando vuelva la conexión.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>No se pudo guardar la partida.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Guardar repetición</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>¡He jugado una partida de Zelbar!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>PENSANDO...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>Inicio</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Toca uno de tus dados y luego una casilla iluminada para moverlo. Para ganar, entra en la meta desde la última fila o cubre todos los dados del rival.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>TU TURNO</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Estilo de movimiento</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Teletransporte</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Este nombre no se puede usar. Un nombre tiene de 1 a 16 caracteres, no solo espacios, y sin tabulaciones, saltos de línea ni caracteres invisibles.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>Todavía no hay nadie en la clasificación esta temporada.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Puntuación</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Racha</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Racha actual</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Empates</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Empates (primero)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Empates (segundo)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>Racha más larga</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Derrotas</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Derrotas (primero)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Derrotas (segundo)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Partidas perfectas</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Puntuación</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>Espectadores</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Partidas totales</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Victorias (primero)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Victorias (segundo)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Tus posibilidades, según el motor</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>El motor no pudo evaluar esta partida.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Esta repetición no se puede reproducir.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Desconexión</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Partida perfecta</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Repetición</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Rendición</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Esta cuenta de Google ya está vinculada a otro jugador. ¿Quieres iniciar sesión como ese jugador?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Cuenta ya vinculada</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Vincula tu cuenta con Google para proteger tus datos y jugar en otros dispositivos.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>No se pudo vincular la cuenta. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Tu cuenta ya está vinculada. Reinicia la aplicación.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Cuenta vinculada</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Tu cuenta está vinculada con Google.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>Es necesario reiniciar la aplicación para aplicar el cambio.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>Reiniciar</translation>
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
        <translation>No se pudo iniciar.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Cargando la fuente ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Conectando ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Sesión iniciada: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Iniciando sesión ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>¡Gracias por jugar a Zelbar! ¿Te gustaría valorar la aplicación?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Valorar ahora</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>¿Te gusta Zelbar?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>No se pudieron leer las repeticiones guardadas. Se apartaron y a partir de ahora se guardan las nuevas.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>¿Quieres eliminar esta repetición?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Eliminar repetición</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>No se pudo eliminar la repetición.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Aún no hay repeticiones guardadas. Guarda una desde el resultado de una partida.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Variedad</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Esa sala no existe.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>ID de sala no válido.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>La partida de esta sala aún no ha empezado.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>Montecarlo</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Partida de práctica</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Simétrico</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Tiempo para pensar (segundos)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Orden de turno</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Creando una sala...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Buscando un rival...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Buscando la sala...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>¡Juguemos a Zelbar! Únete a mi sala con este ID.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>Esperando a tu rival...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>Sobre tu partida anterior</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>Sobre los anuncios</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>Tu partida anterior ya terminó porque te desconectaste.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Volviendo a tu partida anterior...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Un jugador</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Mueve uno de tus dados una casilla en cualquier dirección. Llega a la meta detrás de la última fila o cubre todos los dados de tu rival para ganar.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Reglas estándar</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> victorias seguidas</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Has abandonado la misma partida demasiadas veces, así que no puedes volver a ella.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>En el tablero aparecen dados especiales y obstáculos. Llega a la meta o cubre todos los dados de tu rival para ganar.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Reglas de variedad</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>No se pudo iniciar sesión con tu jugador. Reintenta o empieza como jugador nuevo (perderás tu progreso actual).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Jugador nuevo</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Lleva uno de tus dados desde la fila más lejana a la meta que hay detrás, o cubre todos los dados de tu rival.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Un dado se mueve una casilla en cualquiera de las ocho direcciones y puede subir a una pila vecina si es lo bastante baja. Un dado con otro encima no puede moverse.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Toca uno de tus dados para ver adónde puede ir y luego toca una casilla resaltada para moverlo allí.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Cuando la misma posición se repite por cuarta vez, la partida termina en empate.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Un dado normal sube a pilas de hasta dos niveles. Un dado de salto alto sube hasta tres niveles y uno de salto bajo solo uno.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Un dado alto mide dos niveles: hace las pilas más altas y sube a pilas más bajas que su poder de salto.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Las partidas clasificatorias suben o bajan tu puntuación. Tu rango, de IRON a LEGEND, sigue tu puntuación en cada temporada.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Fácil y Montecarlo sirven para aprender el juego. Normal juega con una red entrenada. Difícil calcula por delante con esa red y nunca deja pasar una victoria forzada corta: es el rival más fuerte. Normal y Difícil solo juegan en el tablero 5x6.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Aún no hay nada aquí.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Novedades</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Se canceló el inicio de sesión con Google.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Aún no hay patrocinadores en la lista.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Gracias a nuestros patrocinadores</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Buscando actualizaciones ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Preparando ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Esta página está vacía: llegará en una versión posterior del juego.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Historial</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Aún no disponible</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Las partidas en línea no están disponibles en esta versión. El modo individual funciona sin conexión.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Partida en sala</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Individual</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Partida clasificatoria</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Conexión inestable</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>Los puntos de la cara superior de un dado muestran su fuerza de salto: sube a pilas más bajas que ese número.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Arrastra sobre el tablero para girarlo. Los botones de flecha de abajo giran la vista a izquierda o derecha, y 1, 2 y 3 eligen el ángulo de visión.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>PUNTUACIÓN %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>El servidor está en mantenimiento. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>La imagen se copió al portapapeles y se guardó como %1.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>La imagen se guardó como %1.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Síguenos</translation>
    </message>
</context>
</TS>
