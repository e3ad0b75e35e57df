<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>Não foi possível conectar ao servidor. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Uma nova versão do Zelbar está disponível. Atualize o app para continuar jogando.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>O servidor está em manutenção. Retorno previsto para </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>Em manutenção</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Em breve</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Carregando ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>Deseja voltar à tela de título?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>Voltar ao título</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>Ir ao título</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Variedade</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Graus</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Adversários do computador</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Dado de salto alto</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Como mover</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Objetivo</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Repetição</translation>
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
        <translation>Seus dados são usados para mostrar anúncios mais relevantes.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>De novo</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>Já</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>Não foi possível continuar esta partida.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>Começa</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Replay salvo</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>EMPATE</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>VOCÊ PERDEU</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>A conexão ficou instável.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Seu oponente se desconectou.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Seu oponente desistiu.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>Jogo perfeito!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>A mesma posição ocorreu quatro vezes.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>O tempo acabou.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Você desistiu.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>VOCÊ VENCEU</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Desistir</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Se você desistir agora, a partida contará como derrota.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Desistir</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>Desistir da partida?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>A partida ainda não pôde ser salva. Ela será enviada quando a conexão voltar.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>Não foi possível salvar a partida.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Salvar replay</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Joguei uma partida de Zelbar!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>PENSANDO...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>Início</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Toque em um dos seus dados e depois em uma casa destacada para movê-lo. Para vencer, entre no gol a partir da última fileira ou cubra todos os dados do adversário.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>SUA VEZ</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Estilo de movimento</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Teletransporte</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Este nome não pode ser usado. Um nome tem de 1 a 16 caracteres, não apenas espaços, e sem tabulações, quebras de linha ou caracteres invisíveis.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Mudar nome</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>Ninguém está no ranking nesta temporada ainda.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Pontuação</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Sequência</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Sequência atual</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Empates</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Empates (primeiro)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Empates (segundo)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>Maior sequência</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Derrotas</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Derrotas (primeiro)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Derrotas (segundo)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Jogos perfeitos</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Pontuação</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>Espectadores</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Total de partidas</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Vitórias (primeiro)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Vitórias (segundo)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Suas chances, segundo o motor</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>O motor não conseguiu avaliar esta partida.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Este replay não pode ser reproduzido.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Desconexão</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Oponente</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Jogo perfeito</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Repetição</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Desistência</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Esta conta do Google já está vinculada a outro jogador. Deseja entrar como esse jogador?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Conta já vinculada</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Vincule sua conta ao Google para proteger seus dados e jogar em outros aparelhos.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>Não foi possível vincular a conta. Tente novamente mais tarde.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Sua conta foi vinculada. Reinicie o app.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Conta vinculada</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Sua conta está vinculada ao Google.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Entrar com o Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>É preciso reiniciar o app para aplicar a alteração.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Reinício necessário</translation>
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
        <translation>Não foi possível iniciar.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Carregando a fonte ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Conectando ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Entrando ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Obrigado por jogar Zelbar! Gostaria de avaliar o app?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Avaliar agora</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Está gostando do Zelbar?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>Não foi possível ler os replays salvos. Eles foram guardados à parte e os novos replays serão mantidos a partir de agora.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>Deseja excluir este replay?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Excluir replay</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>Não foi possível excluir o replay.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Ainda não há replays salvos. Salve um no resultado de uma partida.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Treino</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Variedade</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Essa sala não existe.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>ID de sala inválido.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>A partida desta sala ainda não começou.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Tabuleiro</translation>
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
        <translation>Monte Carlo</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Partida de treino</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Simétrico</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Tempo para pensar (segundos)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Ordem de jogada</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Criando uma sala...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Procurando um oponente...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Procurando a sala...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Vamos jogar Zelbar! Entre na minha sala com este ID.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>Aguardando seu oponente...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>Sobre sua partida anterior</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>Sobre anúncios</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>Sua partida anterior já terminou porque você se desconectou.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Voltando à sua partida anterior...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Jogo solo</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Mova um dos seus dados uma casa em qualquer direção. Alcance o gol atrás da última fileira ou cubra todos os dados do oponente para vencer.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Regras padrão</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> vitórias seguidas</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Você saiu da mesma partida vezes demais e não pode mais voltar a ela.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>Dados especiais e obstáculos aparecem no tabuleiro. Alcance o gol ou cubra todos os dados do oponente para vencer.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Regras de variedade</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Falha ao entrar</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>Não foi possível entrar com o seu jogador. Tente de novo ou comece como novo jogador (o progresso atual será perdido).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Novo jogador</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Aguardar</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Leve um dos seus dados da fileira mais distante até o gol atrás dela, ou cubra todos os dados do adversário.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Um dado anda uma casa em qualquer das oito direções e pode subir numa pilha vizinha baixa o bastante. Um dado com outro em cima não pode se mover.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Toque num dos seus dados para ver aonde ele pode ir e depois toque numa casa destacada para movê-lo.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Quando a mesma posição surge pela quarta vez, a partida termina empatada.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Um dado comum sobe em pilhas de até dois níveis. Um dado de salto alto sobe até três níveis, e um de salto baixo só um.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Um dado alto tem dois níveis: deixa as pilhas mais altas e sobe em pilhas mais baixas que a sua força de salto.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Partidas ranqueadas aumentam ou diminuem sua pontuação. Seu nível, de IRON a LEGEND, acompanha sua pontuação em cada temporada.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Fácil e Monte Carlo servem para aprender o jogo. Normal joga com uma rede treinada. Difícil calcula à frente com essa rede e nunca deixa escapar uma vitória forçada curta: é o adversário mais forte. Normal e Difícil jogam apenas no tabuleiro 5x6.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Ainda não há nada aqui.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Novidades</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>O login com o Google foi cancelado.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Ainda não há apoiadores na lista.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Obrigado aos nossos apoiadores</translation>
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
        <translation>Desligado</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Verificando atualizações ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Preparando ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Esta página está vazia: ela virá numa versão futura do jogo.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Classificação</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Histórico</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Ainda não disponível</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Partidas online não estão disponíveis nesta versão. O modo solo funciona offline.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Partida em sala</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Partida ranqueada</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Conexão instável</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>Os pontos no topo de um dado mostram sua força de salto: ele sobe em pilhas mais baixas que esse número.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Arraste pelo tabuleiro para girá-lo. Os botões de seta embaixo giram a vista para a esquerda ou direita, e 1, 2 e 3 escolhem o ângulo de visão.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>PONTUAÇÃO %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>O servidor está em manutenção. Tente novamente mais tarde.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>A imagem foi copiada para a área de transferência e salva como %1.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>A imagem foi salva como %1.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Siga-nos</translation>
    </message>
</context>
</TS>
