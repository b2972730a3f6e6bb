<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>commandline</name>
    <message>
        <source>Verorez, a reaction game: catch the wandering button as often as you can in one minute.
Qt&apos;s own options, such as -platform and -style, work too.</source>
        <translation>Verorez, игра на реакцию: поймайте бегающую кнопку как можно больше раз за минуту.
Собственные параметры Qt, например -platform и -style, тоже работают.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Показывает версию и завершает работу.</translation>
    </message>
    <message>
        <source>Keeps the high scores (Hiscore.dat) in the user&apos;s data directory, %1, instead of the current directory.</source>
        <translation>Хранит таблицу рекордов (Hiscore.dat) в каталоге данных пользователя, %1, а не в текущем каталоге.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2</source>
        <translation>%1: неожиданный аргумент: %2</translation>
    </message>
    <message>
        <source>%1: -platform needs the name of a platform, such as xcb or wayland; it was given an empty one</source>
        <translation>%1: для -platform нужно имя платформы, например xcb или wayland, а дано пустое</translation>
    </message>
</context>
<context>
    <name>datadirectory</name>
    <message>
        <source>HOME is not set, so there is no home directory to keep the scores in</source>
        <translation>переменная HOME не задана, поэтому нет домашнего каталога для хранения рекордов</translation>
    </message>
    <message>
        <source>HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>HOME («%1») — не абсолютный путь</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>не удаётся создать каталог %1: %2</translation>
    </message>
    <message>
        <source>cannot enter the directory %1: %2</source>
        <translation>не удаётся войти в каталог %1: %2</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Reaction Game</source>
        <translation>Игра на реакцию</translation>
    </message>
    <message>
        <source>Catch the wandering button as often as you can in one minute</source>
        <translation>Поймайте бегающую кнопку как можно больше раз за минуту</translation>
    </message>
    <message>
        <source>reaction;click;button;arcade;</source>
        <translation>реакция;клик;кнопка;аркада;</translation>
    </message>
    <message>
        <source>Catch the wandering button in one minute</source>
        <translation>Поймайте бегающую кнопку за минуту</translation>
    </message>
    <message>
        <source>Verorez is a small reaction game. A button marked “Verorez!” wanders across the play field, and you have sixty seconds to click it as often as you can.</source>
        <translation>Verorez — небольшая игра на реакцию. Кнопка с надписью «Verorez!» бегает по игровому полю, а у вас есть шестьдесят секунд, чтобы нажать на неё как можно больше раз.</translation>
    </message>
    <message>
        <source>Every click that catches the button scores a hit. Keep your eye on it: it never stays in one place for long.</source>
        <translation>Каждый щелчок, поймавший кнопку, засчитывается как попадание. Не спускайте с неё глаз: она никогда не задерживается на одном месте надолго.</translation>
    </message>
    <message>
        <source>reaction</source>
        <translation>реакция</translation>
    </message>
    <message>
        <source>click</source>
        <translation>клик</translation>
    </message>
    <message>
        <source>button</source>
        <translation>кнопка</translation>
    </message>
</context>
<context>
    <name>filereasons</name>
    <message>
        <source>a directory</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2</source>
        <translation>это ссылка на «%1», а там — %2</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>это %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the file system it is on is read-only</source>
        <translation>его файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>the file would grow past the allowed size</source>
        <translation>файл превысил бы допустимый размер</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>диск сообщил об ошибке чтения или записи</translation>
    </message>
    <message>
        <source>it is a directory, not a file</source>
        <translation>это каталог, а не файл</translation>
    </message>
    <message>
        <source>a part of its path is not a directory</source>
        <translation>часть его пути — не каталог</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>его путь слишком длинный</translation>
    </message>
    <message>
        <source>its path runs through too many symbolic links</source>
        <translation>его путь проходит через слишком много символических ссылок</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>компьютеру не хватило памяти</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>файл занят</translation>
    </message>
    <message>
        <source>another program has locked it</source>
        <translation>его заблокировала другая программа</translation>
    </message>
    <message>
        <source>it lies on another file system</source>
        <translation>он находится в другой файловой системе</translation>
    </message>
    <message>
        <source>the system does not allow it to be changed</source>
        <translation>система не разрешает его изменять</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>произошла непредвиденная ошибка</translation>
    </message>
    <message>
        <source>its directory no longer exists</source>
        <translation>его каталог больше не существует</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, in a directory that does not exist</source>
        <translation>это ссылка на «%1» в несуществующем каталоге</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>нет прав на его чтение</translation>
    </message>
    <message>
        <source>the disk reported a read error</source>
        <translation>диск сообщил об ошибке чтения</translation>
    </message>
    <message>
        <source>you have no permission to read or write it</source>
        <translation>нет прав на его чтение и запись</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>you have no permission to write to it</source>
        <translation>нет прав на запись в него</translation>
    </message>
    <message>
        <source>the directory is read-only</source>
        <translation>каталог доступен только для чтения</translation>
    </message>
    <message>
        <source>you have no permission to create files in its directory</source>
        <translation>нет прав на создание файлов в его каталоге</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>его не существует</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>это ссылка на несуществующий путь «%1»</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than the %2 it may hold</source>
        <translation>в нём %1 байт, больше допустимых %2</translation>
    </message>
    <message>
        <source>it grew past the %1 bytes it may hold</source>
        <translation>он превысил допустимые %1 байт</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops writes past its first %1 bytes</source>
        <translation>ограничение размера файлов для игры (ulimit -f) не даёт писать дальше первых %1 байт</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops the write</source>
        <translation>ограничение размера файлов для игры (ulimit -f) не даёт выполнить запись</translation>
    </message>
    <message>
        <source>no file can be made in its directory</source>
        <translation>в его каталоге нельзя создавать файлы</translation>
    </message>
    <message numerus="yes">
        <source>its file system did not answer the request to lock it within %n seconds</source>
        <translation>
            <numerusform>его файловая система не ответила на запрос блокировки за %n секунду</numerusform>
            <numerusform>его файловая система не ответила на запрос блокировки за %n секунды</numerusform>
            <numerusform>его файловая система не ответила на запрос блокировки за %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for %n seconds</source>
        <translation>
            <numerusform>другая программа держала его заблокированным %n секунду</numerusform>
            <numerusform>другая программа держала его заблокированным %n секунды</numerusform>
            <numerusform>другая программа держала его заблокированным %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it was still locked after %n seconds</source>
        <translation>
            <numerusform>он всё ещё был заблокирован через %n секунду</numerusform>
            <numerusform>он всё ещё был заблокирован через %n секунды</numerusform>
            <numerusform>он всё ещё был заблокирован через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while opening it</source>
        <translation>
            <numerusform>диск не ответил за %n секунду при открытии</numerusform>
            <numerusform>диск не ответил за %n секунды при открытии</numerusform>
            <numerusform>диск не ответил за %n секунд при открытии</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while reading it</source>
        <translation>
            <numerusform>диск не ответил за %n секунду при чтении</numerusform>
            <numerusform>диск не ответил за %n секунды при чтении</numerusform>
            <numerusform>диск не ответил за %n секунд при чтении</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while writing it</source>
        <translation>
            <numerusform>диск не ответил за %n секунду при записи</numerusform>
            <numerusform>диск не ответил за %n секунды при записи</numerusform>
            <numerusform>диск не ответил за %n секунд при записи</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while making sure it was written</source>
        <translation>
            <numerusform>диск не ответил за %n секунду при проверке, что он записан</numerusform>
            <numerusform>диск не ответил за %n секунды при проверке, что он записан</numerusform>
            <numerusform>диск не ответил за %n секунд при проверке, что он записан</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while checking that it was still there</source>
        <translation>
            <numerusform>диск не ответил за %n секунду при проверке, что он всё ещё на месте</numerusform>
            <numerusform>диск не ответил за %n секунды при проверке, что он всё ещё на месте</numerusform>
            <numerusform>диск не ответил за %n секунд при проверке, что он всё ещё на месте</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while closing it</source>
        <translation>
            <numerusform>диск не ответил за %n секунду при закрытии</numerusform>
            <numerusform>диск не ответил за %n секунды при закрытии</numerusform>
            <numerusform>диск не ответил за %n секунд при закрытии</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds</source>
        <translation>
            <numerusform>диск не ответил за %n секунду</numerusform>
            <numerusform>диск не ответил за %n секунды</numerusform>
            <numerusform>диск не ответил за %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a link that leads through too many symbolic links</source>
        <translation>%1 — ссылка, ведущая через слишком много символических ссылок</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which does not exist</source>
        <translation>%1 — ссылка на несуществующий путь «%2»</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <translation>%1 — не каталог</translation>
    </message>
    <message>
        <source>you have no permission to make or enter %1</source>
        <translation>нет прав на создание каталога %1 или вход в него</translation>
    </message>
    <message>
        <source>%1 lies on a read-only file system</source>
        <translation>%1 находится в файловой системе только для чтения</translation>
    </message>
</context>
<context>
    <name>frmHiscore</name>
    <message>
        <source>Verorez 1.1 ( Hi score )</source>
        <translation>Verorez 1.1 ( Рекорды )</translation>
    </message>
    <message>
        <source>Name of place %1</source>
        <translation>Имя на %1-м месте</translation>
    </message>
    <message>
        <source>Points of place %1</source>
        <translation>Очки на %1-м месте</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Назад</translation>
    </message>
    <message numerus="yes">
        <source>New entry at place %1: %2, %n points.</source>
        <translation>
            <numerusform>Новая запись на %1-м месте: %2, %n очко.</numerusform>
            <numerusform>Новая запись на %1-м месте: %2, %n очка.</numerusform>
            <numerusform>Новая запись на %1-м месте: %2, %n очков.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPoints</name>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source> Verorez 1.1 ( Points )</source>
        <translation> Verorez 1.1 ( Очки )</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Got 0 Points</source>
        <translation>0 очков</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>got %n points</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очка</numerusform>
            <numerusform>%n очков</numerusform>
        </translation>
    </message>
    <message>
        <source>Don&apos;t you want to change your name</source>
        <translation>Не хотите сменить имя?</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: you got %n points. Type your name and press Enter.</source>
        <translation>
            <numerusform>Время вышло: вы набрали %n очко. Введите своё имя и нажмите Enter.</numerusform>
            <numerusform>Время вышло: вы набрали %n очка. Введите своё имя и нажмите Enter.</numerusform>
            <numerusform>Время вышло: вы набрали %n очков. Введите своё имя и нажмите Enter.</numerusform>
        </translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: %1 cannot be stored, so the name stays as it was.</source>
        <translation>Файл рекордов хранит имена только западноевропейскими буквами: символ %1 сохранить нельзя, поэтому имя осталось прежним.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; (%2) cannot be stored, so the name stays as it was.</source>
        <translation>Файл рекордов хранит имена только западноевропейскими буквами: символ «%1» (%2) сохранить нельзя, поэтому имя осталось прежним.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; cannot be stored, so the name stays as it was.</source>
        <translation>Файл рекордов хранит имена только западноевропейскими буквами: символ «%1» сохранить нельзя, поэтому имя осталось прежним.</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>Logo, first piece</source>
        <translation>Логотип, первая часть</translation>
    </message>
    <message>
        <source>Logo, second piece</source>
        <translation>Логотип, вторая часть</translation>
    </message>
    <message>
        <source>Logo, name</source>
        <translation>Логотип, название</translation>
    </message>
</context>
<context>
    <name>frmVerorez</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Нас&amp;тройки</translation>
    </message>
    <message>
        <source>High &amp;score</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Справ&amp;ка</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Часы:</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Did you try to cheet.</source>
        <translation>Решили схитрить?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>menu</comment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>button</comment>
        <translation>В&amp;ыход</translation>
    </message>
</context>
<context>
    <name>hiscorefile</name>
    <message>
        <source>Could not read the high scores from &quot;%1&quot;: %2.</source>
        <translation>Не удалось прочитать рекорды из «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not update the high score file &quot;%1&quot;: %2.</source>
        <translation>Не удалось обновить файл рекордов «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not create the high score file &quot;%1&quot;: %2.</source>
        <translation>Не удалось создать файл рекордов «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The scores played since the last save are lost.</source>
        <translation>Не удалось сохранить рекорды в «%1»: %2. Очки, набранные после последнего сохранения, потеряны.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>Не удалось сохранить рекорды в «%1»: %2. Таблица их сохранит; попытка повторится при следующем её закрытии или по окончании игры.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: the file that is there could not be read (%2), so it is left as it is.</source>
        <translation>Не удалось сохранить рекорды в «%1»: имеющийся файл не удалось прочитать (%2), поэтому он оставлен как есть.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot; for sure: %2, and again when the table before was put back. The file may hold the new table or the one before.</source>
        <translation>Не удалось наверняка сохранить рекорды в «%1»: %2, и то же при возврате прежней таблицы. В файле может оказаться как новая, так и прежняя таблица.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить рекорды в «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name.</source>
        <translation>
            <numerusform>Не удалось сохранить рекорды в «%1»: файл заменили во время записи, %n раз подряд, и они попали в файл, которого больше нет под этим именем.</numerusform>
            <numerusform>Не удалось сохранить рекорды в «%1»: файл заменили во время записи, %n раза подряд, и они попали в файл, которого больше нет под этим именем.</numerusform>
            <numerusform>Не удалось сохранить рекорды в «%1»: файл заменили во время записи, %n раз подряд, и они попали в файл, которого больше нет под этим именем.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>
            <numerusform>Не удалось сохранить рекорды в «%1»: файл заменили во время записи, %n раз подряд, и они попали в файл, которого больше нет под этим именем. Таблица их сохранит; попытка повторится при следующем её закрытии или по окончании игры.</numerusform>
            <numerusform>Не удалось сохранить рекорды в «%1»: файл заменили во время записи, %n раза подряд, и они попали в файл, которого больше нет под этим именем. Таблица их сохранит; попытка повторится при следующем её закрытии или по окончании игры.</numerusform>
            <numerusform>Не удалось сохранить рекорды в «%1»: файл заменили во время записи, %n раз подряд, и они попали в файл, которого больше нет под этим именем. Таблица их сохранит; попытка повторится при следующем её закрытии или по окончании игры.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>XDG_RUNTIME_DIR, which holds its socket, is not set</source>
        <translation>не задана XDG_RUNTIME_DIR, где лежит его сокет</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>путь к его сокету слишком длинный</translation>
    </message>
    <message>
        <source>no compositor listens at %1</source>
        <translation>по адресу %1 нет композитора</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the display &quot;%1&quot;; start the game from a desktop session.
</source>
        <translation>verorez: не удаётся подключиться к дисплею «%1»; запустите игру из сеанса рабочего стола.
</translation>
    </message>
    <message>
        <source>verorez: Qt could not start the platform &quot;%1&quot;; start the game from a desktop session, or name another platform with -platform.
</source>
        <translation>verorez: Qt не удалось запустить платформу «%1»; запустите игру из сеанса рабочего стола или укажите другую платформу через -platform.
</translation>
    </message>
    <message>
        <source>verorez: no display to open the game on (DISPLAY is not set); start it from a desktop session.
</source>
        <translation>verorez: нет дисплея для игры (не задана DISPLAY); запустите её из сеанса рабочего стола.
</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the Wayland display &quot;%1&quot; (%2), and no X display is set (DISPLAY); start the game from a desktop session.
</source>
        <translation>verorez: не удаётся подключиться к дисплею Wayland «%1» (%2), а дисплей X не задан (DISPLAY); запустите игру из сеанса рабочего стола.
</translation>
    </message>
    <message>
        <source>verorez: %1; the high scores stay in the current directory.
</source>
        <translation>verorez: %1; рекорды остаются в текущем каталоге.
</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>the sound cue %1 cannot be played (%2); it will beep</source>
        <translation>звук %1 не воспроизводится (%2); вместо него прозвучит системный сигнал</translation>
    </message>
    <message>
        <source>it is not a sound file the game can play</source>
        <translation>это не звуковой файл, который игра умеет воспроизводить</translation>
    </message>
    <message>
        <source>the sound server took no copy of the sound cue %1 (%2); it will beep</source>
        <translation>звуковой сервер не принял звук %1 (%2); вместо него прозвучит системный сигнал</translation>
    </message>
    <message>
        <source>the sound module %1 is missing; the cues will beep</source>
        <translation>звуковой модуль %1 отсутствует; вместо звуков будет звучать системный сигнал</translation>
    </message>
    <message>
        <source>the sound module %1 has no entry point %2 (is it another program&apos;s?); the cues will beep</source>
        <translation>у звукового модуля %1 нет точки входа %2 (не от другой ли он программы?); вместо звуков будет звучать системный сигнал</translation>
    </message>
    <message>
        <source>the sound module could not be loaded (the system has no thread to spare); the cues will beep</source>
        <translation>не удалось загрузить звуковой модуль (в системе нет свободного потока); вместо звуков будет звучать системный сигнал</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes of the %2 its headers describe</source>
        <translation>он обрезан: в нём %1 байт из %2, описанных в его заголовках</translation>
    </message>
    <message>
        <source>its headers are damaged</source>
        <translation>его заголовки повреждены</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>его не удалось прочитать</translation>
    </message>
    <message>
        <source>it is not a program library</source>
        <translation>это не программная библиотека</translation>
    </message>
    <message>
        <source>it is built for another kind of computer</source>
        <translation>он собран для другой архитектуры</translation>
    </message>
    <message>
        <source>it is not a shared library</source>
        <translation>это не разделяемая библиотека</translation>
    </message>
    <message>
        <source>the sound module %1 cannot be read (%2); the cues will beep</source>
        <translation>звуковой модуль %1 нельзя прочитать (%2); вместо звуков будет звучать системный сигнал</translation>
    </message>
    <message>
        <source>the sound module %1 is damaged (%2); the cues will beep</source>
        <translation>звуковой модуль %1 повреждён (%2); вместо звуков будет звучать системный сигнал</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (it was replaced while it was checked); the cues will beep</source>
        <translation>не удалось загрузить звуковой модуль %1 (его заменили во время проверки); вместо звуков будет звучать системный сигнал</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (%2); the cues will beep</source>
        <translation>не удалось загрузить звуковой модуль %1 (%2); вместо звуков будет звучать системный сигнал</translation>
    </message>
    <message>
        <source>the sound server closed the connection (%1); the cues will beep until it is back</source>
        <translation>звуковой сервер закрыл соединение (%1); вместо звуков будет звучать системный сигнал, пока сервер не вернётся</translation>
    </message>
    <message>
        <source>no sound server to play the cues (%1); they will beep until one is there</source>
        <translation>нет звукового сервера для звуков (%1); вместо них будет звучать системный сигнал, пока сервер не появится</translation>
    </message>
    <message>
        <source>the sound server is back; the cues sound again</source>
        <translation>звуковой сервер вернулся; звуки снова слышны</translation>
    </message>
    <message>
        <source>the sound output %1 is suspended; the cues will beep until it is resumed</source>
        <translation>звуковой выход %1 приостановлен; вместо звуков будет звучать системный сигнал, пока вывод звука не возобновится</translation>
    </message>
</context>
</TS>
