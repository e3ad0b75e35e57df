<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="Alerts/ConnectionFailed">
        <source>Could not connect to the server. Please check your connection and try again.</source>
        <translation>Не удалось подключиться к серверу. Проверьте подключение и попробуйте снова.</translation>
    </message>
    <message id="Alerts/ErrorTitle">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="Alerts/NeedUpdateBody">
        <source>A new version of Zelbar is available. Please update the app to keep playing.</source>
        <translation>Доступна новая версия Zelbar. Обновите приложение, чтобы продолжить игру.</translation>
    </message>
    <message id="Alerts/NeedUpdateTitle">
        <source>Update Required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message id="Alerts/UnderMaintenanceDescription">
        <source>The server is under maintenance. It will be back at </source>
        <translation>На сервере идут технические работы. Ожидаемое окончание: </translation>
    </message>
    <message id="Alerts/UnderMaintenanceTitle">
        <source>Under Maintenance</source>
        <translation>Технические работы</translation>
    </message>
    <message id="Common/Cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="Common/Close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="Common/ComingSoon">
        <source>Coming soon</source>
        <translation>Скоро</translation>
    </message>
    <message id="Common/Loading">
        <source>Loading ...</source>
        <translation>Загрузка ...</translation>
    </message>
    <message id="Common/OK">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="Common/Retry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="Common/Season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="Common/Standard">
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message id="Common/TitleAlertMessage">
        <source>Do you want to go back to the title screen?</source>
        <translation>Вернуться на титульный экран?</translation>
    </message>
    <message id="Common/TitleAlertTitle">
        <source>Back to Title</source>
        <translation>На титульный экран</translation>
    </message>
    <message id="Common/TitleButtonTitle">
        <source>Back to Title</source>
        <translation>К титулу</translation>
    </message>
    <message id="Common/Variety">
        <source>Variety</source>
        <translation>Вариации</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="Help/GradesTitle">
        <source>Grades</source>
        <translation>Ранги</translation>
    </message>
    <message id="Help/OpponentsTitle">
        <source>Computer opponents</source>
        <translation>Компьютерные соперники</translation>
    </message>
    <message id="Help/HighJumpDiceTitle">
        <source>High Jump Dice</source>
        <translation>Кубик высокого прыжка</translation>
    </message>
    <message id="Help/HowToMoveTitle">
        <source>How to Move</source>
        <translation>Как ходить</translation>
    </message>
    <message id="Help/ObjectiveTitle">
        <source>Objective</source>
        <translation>Цель игры</translation>
    </message>
    <message id="Help/RepetitionTitle">
        <source>Repetition</source>
        <translation>Повторение</translation>
    </message>
    <message id="Help/TallDicesTitle">
        <source>Tall Dice</source>
        <translation>Высокие кубики</translation>
    </message>
    <message id="Help/WayToOperateTitle">
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message id="InfoPlist.strings/NSUserTrackingUsageDescription">
        <source>Your data is used to show you more relevant ads.</source>
        <translation>Ваши данные используются, чтобы показывать более подходящую рекламу.</translation>
    </message>
    <message id="Match/Again">
        <source>Again</source>
        <translation>Ещё раз</translation>
    </message>
    <message id="Match/CountStart">
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message id="Match/InvalidMatch">
        <source>This match could not be continued.</source>
        <translation>Этот матч не удалось продолжить.</translation>
    </message>
    <message id="Match/PlayerName">
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message id="Match/PlaysFirst">
        <source>Moves first</source>
        <translation>Ходит первым</translation>
    </message>
    <message id="Match/ReplaySaveFailed">
        <source>Saving failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message id="Match/ReplaySaved">
        <source>Replay saved</source>
        <translation>Повтор сохранён</translation>
    </message>
    <message id="Match/ResultDraw">
        <source>DRAW</source>
        <translation>НИЧЬЯ</translation>
    </message>
    <message id="Match/ResultLose">
        <source>YOU LOSE</source>
        <translation>ПОРАЖЕНИЕ</translation>
    </message>
    <message id="Match/ResultReasonConnectionUnstable">
        <source>The connection became unstable.</source>
        <translation>Соединение стало нестабильным.</translation>
    </message>
    <message id="Match/ResultReasonOpponentDisconnected">
        <source>Your opponent disconnected.</source>
        <translation>Соперник отключился.</translation>
    </message>
    <message id="Match/ResultReasonOpponentRetired">
        <source>Your opponent retired.</source>
        <translation>Соперник сдался.</translation>
    </message>
    <message id="Match/ResultReasonPerfectGame">
        <source>Perfect game!</source>
        <translation>Идеальная игра!</translation>
    </message>
    <message id="Match/ResultReasonRepetition">
        <source>The same position occurred four times.</source>
        <translation>Одна и та же позиция повторилась четыре раза.</translation>
    </message>
    <message id="Match/ResultReasonTimeUp">
        <source>Time is up.</source>
        <translation>Время вышло.</translation>
    </message>
    <message id="Match/ResultReasonYouRetired">
        <source>You retired.</source>
        <translation>Вы сдались.</translation>
    </message>
    <message id="Match/ResultWin">
        <source>YOU WIN</source>
        <translation>ПОБЕДА</translation>
    </message>
    <message id="Match/Retire">
        <source>Retire</source>
        <translation>Сдаться</translation>
    </message>
    <message id="Match/RetirePanelMessage">
        <source>If you retire now, the match counts as a loss.</source>
        <translation>Если сдаться сейчас, матч будет засчитан как поражение.</translation>
    </message>
    <message id="Match/RetirePanelRetireButton">
        <source>Retire</source>
        <translation>Сдаться</translation>
    </message>
    <message id="Match/RetirePanelTitle">
        <source>Retire from the match?</source>
        <translation>Сдаться в матче?</translation>
    </message>
    <message id="Match/SaveDelayed">
        <source>The match could not be saved yet. It will be sent when the connection is back.</source>
        <translation>Партию пока не удалось сохранить. Она будет отправлена, когда связь восстановится.</translation>
    </message>
    <message id="Match/SaveRefused">
        <source>The match could not be saved.</source>
        <translation>Не удалось сохранить партию.</translation>
    </message>
    <message id="Match/SaveReplay">
        <source>Save replay</source>
        <translation>Сохранить повтор</translation>
    </message>
    <message id="Match/Share">
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="Match/ShareText">
        <source>I played a match of Zelbar!</source>
        <translation>Я сыграл матч в Zelbar!</translation>
    </message>
    <message id="Match/Thinking">
        <source>THINKING...</source>
        <translation>ДУМАЕТ...</translation>
    </message>
    <message id="Match/ToTitle">
        <source>Title</source>
        <translation>В меню</translation>
    </message>
    <message id="Match/TutorialHelp">
        <source>Tap one of your dice, then a highlighted square to move it. Step into the goal behind the far row, or cover all of your opponent's dice, to win.</source>
        <translation>Нажмите на свой кубик, затем на подсвеченную клетку, чтобы сходить. Чтобы победить, войдите в цель с дальнего ряда или накройте все кубики соперника.</translation>
    </message>
    <message id="Match/Versus">
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message id="Match/YourTurn">
        <source>YOUR TURN</source>
        <translation>ВАШ ХОД</translation>
    </message>
    <message id="Player/MoveNormal">
        <source>Jump</source>
        <translation>Прыжок</translation>
    </message>
    <message id="Player/MoveStyleLabel">
        <source>Movement style</source>
        <translation>Стиль движения</translation>
    </message>
    <message id="Player/MoveTeleport">
        <source>Teleport</source>
        <translation>Телепорт</translation>
    </message>
    <message id="Player/NameLabel">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="Player/NameRefused">
        <source>This name cannot be used. A name has 1 to 16 characters, not only spaces, and no tabs, line breaks or invisible characters.</source>
        <translation>Это имя нельзя использовать. Имя — от 1 до 16 символов, не только пробелы, без табуляций, переносов строк и невидимых символов.</translation>
    </message>
    <message id="Player/SaveName">
        <source>Change name</source>
        <translation>Сменить имя</translation>
    </message>
    <message id="Ranking/Empty">
        <source>Nobody is ranked yet this season.</source>
        <translation>В этом сезоне в рейтинге пока никого нет.</translation>
    </message>
    <message id="Ranking/Rating">
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="Ranking/Streak">
        <source>Streak</source>
        <translation>Серия</translation>
    </message>
    <message id="Ranking/Win">
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message id="Records/Calculating">
        <source>Calculating...</source>
        <translation>Подсчёт...</translation>
    </message>
    <message id="Records/CurrentStreak">
        <source>Current Streak</source>
        <translation>Текущая серия</translation>
    </message>
    <message id="Records/Draw">
        <source>Draws</source>
        <translation>Ничьи</translation>
    </message>
    <message id="Records/DrawFirst">
        <source>Draws (First)</source>
        <translation>Ничьи (первым)</translation>
    </message>
    <message id="Records/DrawSecond">
        <source>Draws (Second)</source>
        <translation>Ничьи (вторым)</translation>
    </message>
    <message id="Records/LongestStreak">
        <source>Longest Streak</source>
        <translation>Лучшая серия</translation>
    </message>
    <message id="Records/Lose">
        <source>Losses</source>
        <translation>Поражения</translation>
    </message>
    <message id="Records/LoseFirst">
        <source>Losses (First)</source>
        <translation>Поражения (первым)</translation>
    </message>
    <message id="Records/LoseSecond">
        <source>Losses (Second)</source>
        <translation>Поражения (вторым)</translation>
    </message>
    <message id="Records/PerfectGame">
        <source>Perfect Games</source>
        <translation>Идеальные игры</translation>
    </message>
    <message id="Records/RankPosition">
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message id="Records/Rating">
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="Records/Spectators">
        <source>Spectators</source>
        <translation>Зрители</translation>
    </message>
    <message id="Records/Total">
        <source>Total Matches</source>
        <translation>Всего матчей</translation>
    </message>
    <message id="Records/TotalParticipant">
        <source>Players</source>
        <translation>Игроков</translation>
    </message>
    <message id="Records/Win">
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message id="Records/WinFirst">
        <source>Wins (First)</source>
        <translation>Победы (первым)</translation>
    </message>
    <message id="Records/WinSecond">
        <source>Wins (Second)</source>
        <translation>Победы (вторым)</translation>
    </message>
    <message id="Replay/AnalysisTitle">
        <source>Your chances, as the engine sees them</source>
        <translation>Ваши шансы по оценке движка</translation>
    </message>
    <message id="Replay/AnalysisUnavailable">
        <source>The engine could not judge this match.</source>
        <translation>Движок не смог оценить эту партию.</translation>
    </message>
    <message id="Replay/CannotRebuild">
        <source>This replay cannot be played back.</source>
        <translation>Этот повтор нельзя воспроизвести.</translation>
    </message>
    <message id="Replay/ReasonDisconnected">
        <source>Disconnected</source>
        <translation>Отключение</translation>
    </message>
    <message id="Replay/ReasonOpponent">
        <source>Opponent</source>
        <translation>Соперник</translation>
    </message>
    <message id="Replay/ReasonPerfectGame">
        <source>Perfect game</source>
        <translation>Идеальная игра</translation>
    </message>
    <message id="Replay/ReasonRepetition">
        <source>Repetition</source>
        <translation>Повторение</translation>
    </message>
    <message id="Replay/ReasonRetire">
        <source>Retired</source>
        <translation>Сдача</translation>
    </message>
    <message id="Replay/ReasonTimeUp">
        <source>Time up</source>
        <translation>Время вышло</translation>
    </message>
    <message id="Replay/ReasonYou">
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message id="Settings/Account">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedBody">
        <source>This Google account is already linked to another player. Do you want to sign in as that player instead?</source>
        <translation>Этот аккаунт Google уже привязан к другому игроку. Войти вместо этого как этот игрок?</translation>
    </message>
    <message id="Settings/AccountAlreadyLinkedTitle">
        <source>Account Already Linked</source>
        <translation>Аккаунт уже привязан</translation>
    </message>
    <message id="Settings/AccountLinkDescription">
        <source>Link your account with Google to keep your data safe and play on other devices.</source>
        <translation>Привяжите аккаунт к Google, чтобы сохранить данные и играть на других устройствах.</translation>
    </message>
    <message id="Settings/AccountLinkFailed">
        <source>Linking the account failed. Please try again later.</source>
        <translation>Не удалось привязать аккаунт. Повторите попытку позже.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedBody">
        <source>Your account is now linked. Please restart the app.</source>
        <translation>Аккаунт привязан. Перезапустите приложение.</translation>
    </message>
    <message id="Settings/AccountLinkSucceedTitle">
        <source>Account Linked</source>
        <translation>Аккаунт привязан</translation>
    </message>
    <message id="Settings/AccountLinked">
        <source>Your account is linked with Google.</source>
        <translation>Ваш аккаунт привязан к Google.</translation>
    </message>
    <message id="Settings/AccountLoginWithGoogle">
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
    </message>
    <message id="Settings/Credit">
        <source>Credits</source>
        <translation>Авторы</translation>
    </message>
    <message id="Settings/General">
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message id="Settings/RestartAlertBody">
        <source>The app needs to restart to apply the change.</source>
        <translation>Чтобы применить изменение, нужно перезапустить приложение.</translation>
    </message>
    <message id="Settings/RestartAlertTitle">
        <source>Restart Required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message id="Settings/RestartButtonLabel">
        <source>Restart</source>
        <translation>Перезапустить</translation>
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
        <translation>Не удалось запустить.</translation>
    </message>
    <message id="Start/StageLoadingFont">
        <source>Loading the font ...</source>
        <translation>Загрузка шрифта ...</translation>
    </message>
    <message id="Start/StagePreparingBackend">
        <source>Connecting ...</source>
        <translation>Подключение ...</translation>
    </message>
    <message id="Start/StageSignedIn">
        <source>Signed in: %1</source>
        <translation>Вход выполнен: %1</translation>
    </message>
    <message id="Start/StageSigningIn">
        <source>Signing in ...</source>
        <translation>Вход ...</translation>
    </message>
    <message id="StoreReview/StoreReviewBody">
        <source>Thank you for playing Zelbar! Would you like to rate the app?</source>
        <translation>Спасибо, что играете в Zelbar! Оцените приложение?</translation>
    </message>
    <message id="StoreReview/StoreReviewDenyButton">
        <source>No, thanks</source>
        <translation>Нет, спасибо</translation>
    </message>
    <message id="StoreReview/StoreReviewLaterButton">
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message id="StoreReview/StoreReviewReviewButton">
        <source>Rate Now</source>
        <translation>Оценить</translation>
    </message>
    <message id="StoreReview/StoreReviewTitle">
        <source>Enjoying Zelbar?</source>
        <translation>Нравится Zelbar?</translation>
    </message>
    <message id="Title-ReplayList/Damaged">
        <source>The saved replays could not be read. They were set aside and new replays are kept from now on.</source>
        <translation>Не удалось прочитать сохранённые повторы. Файл отложен, новые повторы сохраняются с этого момента.</translation>
    </message>
    <message id="Title-ReplayList/Delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertMessage">
        <source>Do you want to delete this replay?</source>
        <translation>Удалить этот повтор?</translation>
    </message>
    <message id="Title-ReplayList/DeleteAlertTitle">
        <source>Delete Replay</source>
        <translation>Удаление повтора</translation>
    </message>
    <message id="Title-ReplayList/DeleteFailed">
        <source>The replay could not be deleted.</source>
        <translation>Не удалось удалить повтор.</translation>
    </message>
    <message id="Title-ReplayList/Empty">
        <source>No replays saved yet. Save one from the result of a match.</source>
        <translation>Сохранённых повторов пока нет. Сохраните повтор на экране результата матча.</translation>
    </message>
    <message id="Title-ReplayList/TypeFree">
        <source>Free</source>
        <translation>Свободный</translation>
    </message>
    <message id="Title-ReplayList/TypePractice">
        <source>Practice</source>
        <translation>Тренировка</translation>
    </message>
    <message id="Title-ReplayList/TypeRoom">
        <source>Room</source>
        <translation>Комната</translation>
    </message>
    <message id="Title-ReplayList/TypeStandard">
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message id="Title-ReplayList/TypeVariety">
        <source>Variety</source>
        <translation>Вариации</translation>
    </message>
    <message id="Title-Room/RoomDoesNotExist">
        <source>That room does not exist.</source>
        <translation>Такой комнаты не существует.</translation>
    </message>
    <message id="Title-Room/RoomInvalid">
        <source>Invalid room ID.</source>
        <translation>Неверный ID комнаты.</translation>
    </message>
    <message id="Title-Room/RoomNotStartYet">
        <source>The match in this room has not started yet.</source>
        <translation>Матч в этой комнате ещё не начался.</translation>
    </message>
    <message id="Title-Rules/Board">
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message id="Title-Rules/DifficultyEasy">
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message id="Title-Rules/DifficultyHard">
        <source>Hard</source>
        <translation>Сложно</translation>
    </message>
    <message id="Title-Rules/DifficultyMonteCarlo">
        <source>Monte Carlo</source>
        <translation>Монте-Карло</translation>
    </message>
    <message id="Title-Rules/DifficultyNormal">
        <source>Normal</source>
        <translation>Нормально</translation>
    </message>
    <message id="Title-Rules/First">
        <source>First</source>
        <translation>Первым</translation>
    </message>
    <message id="Title-Rules/Opponent">
        <source>Opponent</source>
        <translation>Соперник</translation>
    </message>
    <message id="Title-Rules/PracticeTitle">
        <source>Practice match</source>
        <translation>Тренировочная партия</translation>
    </message>
    <message id="Title-Rules/Random">
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message id="Title-Rules/Second">
        <source>Second</source>
        <translation>Вторым</translation>
    </message>
    <message id="Title-Rules/Start">
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message id="Title-Rules/Symmetric">
        <source>Symmetric</source>
        <translation>Симметрично</translation>
    </message>
    <message id="Title-Rules/TimeLimit">
        <source>Thinking time (seconds)</source>
        <translation>Время на обдумывание (секунды)</translation>
    </message>
    <message id="Title-Rules/TurnOrder">
        <source>Turn order</source>
        <translation>Очерёдность</translation>
    </message>
    <message id="Title-Waiting/CreatingRoom">
        <source>Creating a room...</source>
        <translation>Создание комнаты...</translation>
    </message>
    <message id="Title-Waiting/SearchingOpponent">
        <source>Searching for an opponent...</source>
        <translation>Поиск соперника...</translation>
    </message>
    <message id="Title-Waiting/SearchingRoom">
        <source>Searching for the room...</source>
        <translation>Поиск комнаты...</translation>
    </message>
    <message id="Title-Waiting/ShareRoomBody">
        <source>Let's play Zelbar! Join my room with this ID.</source>
        <translation>Давай сыграем в Zelbar! Заходи в мою комнату по этому ID.</translation>
    </message>
    <message id="Title-Waiting/WaitingOpponent">
        <source>Waiting for your opponent...</source>
        <translation>Ожидание соперника...</translation>
    </message>
    <message id="Title/AbountPreviousMatch">
        <source>About Your Previous Match</source>
        <translation>О предыдущем матче</translation>
    </message>
    <message id="Title/AboutAdsTitle">
        <source>About Ads</source>
        <translation>О рекламе</translation>
    </message>
    <message id="Title/DisconnectedMessage">
        <source>Your previous match has already ended because you were disconnected.</source>
        <translation>Ваш предыдущий матч уже завершён, так как вы отключились.</translation>
    </message>
    <message id="Title/ReturningPreviousMatch">
        <source>Returning to your previous match...</source>
        <translation>Возвращаемся к предыдущему матчу...</translation>
    </message>
    <message id="Title/SoloPlay">
        <source>Solo Play</source>
        <translation>Одиночная игра</translation>
    </message>
    <message id="Title/StandardRuleDescriptions">
        <source>Move one of your dice one square in any direction. Reach the goal behind the far row, or cover all of your opponent's dice to win.</source>
        <translation>Передвиньте один из своих кубиков на одну клетку в любом направлении. Чтобы победить, дойдите до цели за дальним рядом или накройте все кубики соперника.</translation>
    </message>
    <message id="Title/StandardRules">
        <source>Standard Rules</source>
        <translation>Стандартные правила</translation>
    </message>
    <message id="Title/Streak">
        <source> win streak</source>
        <translation> побед подряд</translation>
    </message>
    <message id="Title/Tutorial">
        <source>Tutorial</source>
        <translation>Обучение</translation>
    </message>
    <message id="Title/UnnaturalBehaviorMessage">
        <source>You left the same match too many times, so you cannot return to it.</source>
        <translation>Вы слишком часто покидали этот матч, поэтому вернуться в него нельзя.</translation>
    </message>
    <message id="Title/VarietyRuleDescriptions">
        <source>Special dice and obstacles appear on the board. Reach the goal or cover all of your opponent's dice to win.</source>
        <translation>На поле появляются особые кубики и препятствия. Чтобы победить, дойдите до цели или накройте все кубики соперника.</translation>
    </message>
    <message id="Title/VarietyRules">
        <source>Variety Rules</source>
        <translation>Правила вариаций</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedTitle">
        <source>Sign-in failed</source>
        <translation>Не удалось войти</translation>
    </message>
    <message id="Alerts/KeptSignInRefusedBody">
        <source>Your player could not be signed in. Retry, or start as a new player (your current progress is then lost).</source>
        <translation>Не удалось войти под вашим игроком. Повторите попытку или начните новым игроком (текущий прогресс будет потерян).</translation>
    </message>
    <message id="Alerts/StartAsNewPlayer">
        <source>New player</source>
        <translation>Новый игрок</translation>
    </message>
    <message id="Alerts/Wait">
        <source>Wait</source>
        <translation>Ждать</translation>
    </message>
    <message id="Help/ObjectiveBody">
        <source>Bring one of your dice from the far row into the goal behind it, or cover every one of your opponent's dice.</source>
        <translation>Проведите один из своих кубиков с дальнего ряда в ворота за ним или накройте все кубики соперника.</translation>
    </message>
    <message id="Help/HowToMoveBody">
        <source>A die moves one square in any of the eight directions and may climb onto a neighbouring stack that is low enough for it. A die with another die on top of it cannot move.</source>
        <translation>Кубик ходит на одну клетку в любом из восьми направлений и может забраться на соседнюю стопку, если она достаточно низкая. Кубик, на котором стоит другой, ходить не может.</translation>
    </message>
    <message id="Help/WayToOperateBody">
        <source>Tap one of your dice to see where it can go, then tap a highlighted square to move it there.</source>
        <translation>Коснитесь своего кубика, чтобы увидеть, куда он может пойти, затем коснитесь подсвеченной клетки, чтобы сделать ход.</translation>
    </message>
    <message id="Help/RepetitionBody">
        <source>When the same position arises for the fourth time, the match ends in a draw.</source>
        <translation>Когда одна и та же позиция возникает в четвёртый раз, партия заканчивается вничью.</translation>
    </message>
    <message id="Help/HighJumpDiceBody">
        <source>An ordinary die climbs onto stacks up to two levels high. A high-jump die climbs up to three levels, a low-jump die only one.</source>
        <translation>Обычный кубик забирается на стопки высотой до двух уровней. Кубик высокого прыжка — до трёх, кубик низкого прыжка — только на один.</translation>
    </message>
    <message id="Help/TallDicesBody">
        <source>A tall die is two levels high: it makes stacks taller, and it climbs onto stacks lower than its jump power.</source>
        <translation>Высокий кубик занимает два уровня: он делает стопки выше и забирается на стопки ниже своей силы прыжка.</translation>
    </message>
    <message id="Help/GradesBody">
        <source>Rated matches raise or lower your rating. Your grade, from IRON to LEGEND, follows your rating in each season.</source>
        <translation>Рейтинговые матчи повышают или понижают ваш рейтинг. Ваш ранг, от IRON до LEGEND, зависит от рейтинга в каждом сезоне.</translation>
    </message>
    <message id="Help/OpponentsBody">
        <source>Easy and Monte Carlo suit learning the game. Normal plays with a trained network. Hard looks ahead with that network and never misses a short forced win: it is the strongest opponent. Normal and Hard play on the 5x6 board only.</source>
        <translation>Легко и Монте-Карло подходят, чтобы освоить игру. Нормально играет с обученной сетью. Сложно просчитывает ходы вперёд с этой сетью и не упускает короткий форсированный выигрыш: это самый сильный соперник. Нормально и Сложно играют только на доске 5x6.</translation>
    </message>
    <message id="News/Empty">
        <source>Nothing here yet.</source>
        <translation>Здесь пока ничего нет.</translation>
    </message>
    <message id="News/Notices">
        <source>Notices</source>
        <translation>Объявления</translation>
    </message>
    <message id="News/Updates">
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message id="Settings/AccountLinkCanceled">
        <source>The sign-in with Google was cancelled.</source>
        <translation>Вход через Google отменён.</translation>
    </message>
    <message id="Settings/CreditEmpty">
        <source>No supporters are listed yet.</source>
        <translation>Пока в списке нет ни одного спонсора.</translation>
    </message>
    <message id="Settings/CreditThanks">
        <source>Thanks to our supporters</source>
        <translation>Спасибо нашим спонсорам</translation>
    </message>
    <message id="Settings/Language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="Settings/Music">
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message id="Settings/Off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="Settings/On">
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message id="Settings/SoundEffects">
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message id="Start/StageChecking">
        <source>Checking for updates ...</source>
        <translation>Проверка обновлений ...</translation>
    </message>
    <message id="Start/StageGettingReady">
        <source>Getting ready ...</source>
        <translation>Подготовка ...</translation>
    </message>
    <message id="TabMenu/EmptyPage">
        <source>This page is empty: it comes with a later version of the game.</source>
        <translation>Эта страница пуста: она появится в следующей версии игры.</translation>
    </message>
    <message id="TabMenu/Help">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="TabMenu/Profile">
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message id="TabMenu/Ranking">
        <source>Ranking</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="TabMenu/Records">
        <source>Records</source>
        <translation>Статистика</translation>
    </message>
    <message id="TabMenu/Replays">
        <source>Replays</source>
        <translation>Повторы</translation>
    </message>
    <message id="TabMenu/Settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="Title/News">
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message id="Title/NotAvailableTitle">
        <source>Not available yet</source>
        <translation>Пока недоступно</translation>
    </message>
    <message id="Title/NotAvailableBody">
        <source>Online matches are not available in this version. Solo play works offline.</source>
        <translation>Онлайн-матчи недоступны в этой версии. Одиночная игра работает без сети.</translation>
    </message>
    <message id="Title/RoomMatch">
        <source>Room Match</source>
        <translation>Матч в комнате</translation>
    </message>
    <message id="Title/RoomTab">
        <source>Room</source>
        <translation>Комната</translation>
    </message>
    <message id="Title/RulesButton">
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message id="Title/SoloTab">
        <source>Solo</source>
        <translation>Соло</translation>
    </message>
    <message id="Title/StartRatedMatch">
        <source>Rated Match</source>
        <translation>Рейтинговый матч</translation>
    </message>
    <message id="Match/Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Match/ConnectionUnstable">
        <source>Connection unstable</source>
        <translation>Нестабильное соединение</translation>
    </message>
    <message id="Match/HelpTopFaceBody">
        <source>The pips on top of a die show its jump power: it climbs onto stacks lower than that number.</source>
        <translation>Точки на верхней грани кубика показывают силу прыжка: он забирается на стопки ниже этого числа.</translation>
    </message>
    <message id="Match/HelpCameraBody">
        <source>Drag across the board to turn it. The arrow buttons at the bottom turn the view left or right, and 1, 2 and 3 choose the viewing angle.</source>
        <translation>Проведите по доске, чтобы повернуть её. Кнопки со стрелками внизу поворачивают вид влево или вправо, а 1, 2 и 3 выбирают угол обзора.</translation>
    </message>
    <message id="Title/RatingValue">
        <source>RATING %1</source>
        <translation>РЕЙТИНГ %1</translation>
    </message>
    <message id="Alerts/UnderMaintenanceNoEnd">
        <source>The server is under maintenance. Please try again later.</source>
        <translation>Сервер на техническом обслуживании. Пожалуйста, попробуйте позже.</translation>
    </message>
    <message id="Match/SharedCopied">
        <source>The picture was copied to the clipboard and saved as %1.</source>
        <translation>Картинка скопирована в буфер обмена и сохранена как %1.</translation>
    </message>
    <message id="Match/SharedSaved">
        <source>The picture was saved as %1.</source>
        <translation>Картинка сохранена как %1.</translation>
    </message>
    <message id="Title/SocialMedia">
        <source>Follow us</source>
        <translation>Мы в сети</translation>
    </message>
</context>
</TS>
