<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>commandline</name>
    <message>
        <source>Verorez, a reaction game: catch the wandering button as often as you can in one minute.
Qt&apos;s own options, such as -platform and -style, work too.</source>
        <translation>Verorez, un juego de reflejos: atrapa el botón errante tantas veces como puedas en un minuto.
También valen las opciones propias de Qt, como -platform y -style.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Keeps the high scores (Hiscore.dat) in the user&apos;s data directory, %1, instead of the current directory.</source>
        <translation>Guarda los récords (Hiscore.dat) en el directorio de datos del usuario, %1, en lugar del directorio actual.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2</source>
        <translation>%1: argumento inesperado: %2</translation>
    </message>
    <message>
        <source>%1: -platform needs the name of a platform, such as xcb or wayland; it was given an empty one</source>
        <translation>%1: -platform necesita el nombre de una plataforma, como xcb o wayland; se le dio uno vacío</translation>
    </message>
</context>
<context>
    <name>datadirectory</name>
    <message>
        <source>HOME is not set, so there is no home directory to keep the scores in</source>
        <translation>HOME no está definida, así que no hay directorio personal donde guardar los récords</translation>
    </message>
    <message>
        <source>HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>HOME («%1») no es una ruta absoluta</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>no se puede crear el directorio %1: %2</translation>
    </message>
    <message>
        <source>cannot enter the directory %1: %2</source>
        <translation>no se puede entrar en el directorio %1: %2</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Reaction Game</source>
        <translation>Juego de reflejos</translation>
    </message>
    <message>
        <source>Catch the wandering button as often as you can in one minute</source>
        <translation>Atrapa el botón errante tantas veces como puedas en un minuto</translation>
    </message>
    <message>
        <source>reaction;click;button;arcade;</source>
        <translation>reflejos;clic;botón;arcade;</translation>
    </message>
    <message>
        <source>Catch the wandering button in one minute</source>
        <translation>Atrapa el botón errante en un minuto</translation>
    </message>
    <message>
        <source>Verorez is a small reaction game. A button marked “Verorez!” wanders across the play field, and you have sixty seconds to click it as often as you can.</source>
        <translation>Verorez es un pequeño juego de reflejos. Un botón con el rótulo «Verorez!» recorre el campo de juego, y tienes sesenta segundos para pulsarlo tantas veces como puedas.</translation>
    </message>
    <message>
        <source>Every click that catches the button scores a hit. Keep your eye on it: it never stays in one place for long.</source>
        <translation>Cada clic que atrapa el botón cuenta como acierto. No le quites el ojo de encima: nunca se queda mucho tiempo en el mismo sitio.</translation>
    </message>
    <message>
        <source>reaction</source>
        <translation>reflejos</translation>
    </message>
    <message>
        <source>click</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>button</source>
        <translation>botón</translation>
    </message>
</context>
<context>
    <name>filereasons</name>
    <message>
        <source>a directory</source>
        <translation>un directorio</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>algo distinto de un archivo normal</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2</source>
        <translation>es un enlace a «%1», que es %2</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>the file system it is on is read-only</source>
        <translation>su sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>the file would grow past the allowed size</source>
        <translation>el archivo superaría el tamaño permitido</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>el disco informó de un error de lectura o escritura</translation>
    </message>
    <message>
        <source>it is a directory, not a file</source>
        <translation>es un directorio, no un archivo</translation>
    </message>
    <message>
        <source>a part of its path is not a directory</source>
        <translation>una parte de su ruta no es un directorio</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>su ruta es demasiado larga</translation>
    </message>
    <message>
        <source>its path runs through too many symbolic links</source>
        <translation>su ruta pasa por demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>el ordenador se ha quedado sin memoria</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>another program has locked it</source>
        <translation>otro programa lo ha bloqueado</translation>
    </message>
    <message>
        <source>it lies on another file system</source>
        <translation>está en otro sistema de archivos</translation>
    </message>
    <message>
        <source>the system does not allow it to be changed</source>
        <translation>el sistema no permite modificarlo</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>se produjo un error inesperado</translation>
    </message>
    <message>
        <source>its directory no longer exists</source>
        <translation>su directorio ya no existe</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, in a directory that does not exist</source>
        <translation>es un enlace a «%1», en un directorio que no existe</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>no tienes permiso para leerlo</translation>
    </message>
    <message>
        <source>the disk reported a read error</source>
        <translation>el disco informó de un error de lectura</translation>
    </message>
    <message>
        <source>you have no permission to read or write it</source>
        <translation>no tienes permiso para leerlo ni escribirlo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>you have no permission to write to it</source>
        <translation>no tienes permiso para escribir en él</translation>
    </message>
    <message>
        <source>the directory is read-only</source>
        <translation>el directorio es de solo lectura</translation>
    </message>
    <message>
        <source>you have no permission to create files in its directory</source>
        <translation>no tienes permiso para crear archivos en su directorio</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>es un enlace a «%1», que no existe</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than the %2 it may hold</source>
        <translation>contiene %1 bytes, más de los %2 permitidos</translation>
    </message>
    <message>
        <source>it grew past the %1 bytes it may hold</source>
        <translation>ha superado los %1 bytes permitidos</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops writes past its first %1 bytes</source>
        <translation>el límite de tamaño de archivo fijado para el juego (ulimit -f) impide escribir más allá de sus primeros %1 bytes</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops the write</source>
        <translation>el límite de tamaño de archivo fijado para el juego (ulimit -f) impide la escritura</translation>
    </message>
    <message>
        <source>no file can be made in its directory</source>
        <translation>no se puede crear ningún archivo en su directorio</translation>
    </message>
    <message numerus="yes">
        <source>its file system did not answer the request to lock it within %n seconds</source>
        <translation>
            <numerusform>su sistema de archivos no respondió a la petición de bloquearlo en %n segundo</numerusform>
            <numerusform>su sistema de archivos no respondió a la petición de bloquearlo en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for %n seconds</source>
        <translation>
            <numerusform>otro programa lo mantuvo bloqueado durante %n segundo</numerusform>
            <numerusform>otro programa lo mantuvo bloqueado durante %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it was still locked after %n seconds</source>
        <translation>
            <numerusform>seguía bloqueado tras %n segundo</numerusform>
            <numerusform>seguía bloqueado tras %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while opening it</source>
        <translation>
            <numerusform>el disco no respondió en %n segundo al abrirlo</numerusform>
            <numerusform>el disco no respondió en %n segundos al abrirlo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while reading it</source>
        <translation>
            <numerusform>el disco no respondió en %n segundo al leerlo</numerusform>
            <numerusform>el disco no respondió en %n segundos al leerlo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while writing it</source>
        <translation>
            <numerusform>el disco no respondió en %n segundo al escribirlo</numerusform>
            <numerusform>el disco no respondió en %n segundos al escribirlo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while making sure it was written</source>
        <translation>
            <numerusform>el disco no respondió en %n segundo al comprobar que quedó escrito</numerusform>
            <numerusform>el disco no respondió en %n segundos al comprobar que quedó escrito</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while checking that it was still there</source>
        <translation>
            <numerusform>el disco no respondió en %n segundo al comprobar que seguía allí</numerusform>
            <numerusform>el disco no respondió en %n segundos al comprobar que seguía allí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while closing it</source>
        <translation>
            <numerusform>el disco no respondió en %n segundo al cerrarlo</numerusform>
            <numerusform>el disco no respondió en %n segundos al cerrarlo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds</source>
        <translation>
            <numerusform>el disco no respondió en %n segundo</numerusform>
            <numerusform>el disco no respondió en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a link that leads through too many symbolic links</source>
        <translation>%1 es un enlace que pasa por demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which does not exist</source>
        <translation>%1 es un enlace a «%2», que no existe</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <translation>%1 no es un directorio</translation>
    </message>
    <message>
        <source>you have no permission to make or enter %1</source>
        <translation>no tienes permiso para crear %1 ni para entrar en él</translation>
    </message>
    <message>
        <source>%1 lies on a read-only file system</source>
        <translation>%1 está en un sistema de archivos de solo lectura</translation>
    </message>
</context>
<context>
    <name>frmHiscore</name>
    <message>
        <source>Verorez 1.1 ( Hi score )</source>
        <translation>Verorez 1.1 ( Récords )</translation>
    </message>
    <message>
        <source>Name of place %1</source>
        <translation>Nombre del puesto %1</translation>
    </message>
    <message>
        <source>Points of place %1</source>
        <translation>Puntos del puesto %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message numerus="yes">
        <source>New entry at place %1: %2, %n points.</source>
        <translation>
            <numerusform>Nueva entrada en el puesto %1: %2, %n punto.</numerusform>
            <numerusform>Nueva entrada en el puesto %1: %2, %n puntos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPoints</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source> Verorez 1.1 ( Points )</source>
        <translation> Verorez 1.1 ( Puntos )</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Got 0 Points</source>
        <translation>0 puntos</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>got %n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Don&apos;t you want to change your name</source>
        <translation>¿No quieres cambiar tu nombre?</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: you got %n points. Type your name and press Enter.</source>
        <translation>
            <numerusform>Se acabó el tiempo: has conseguido %n punto. Escribe tu nombre y pulsa Intro.</numerusform>
            <numerusform>Se acabó el tiempo: has conseguido %n puntos. Escribe tu nombre y pulsa Intro.</numerusform>
        </translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: %1 cannot be stored, so the name stays as it was.</source>
        <translation>El archivo de récords solo guarda nombres con letras de Europa occidental: el carácter %1 no se puede guardar, así que el nombre queda como estaba.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; (%2) cannot be stored, so the name stays as it was.</source>
        <translation>El archivo de récords solo guarda nombres con letras de Europa occidental: el carácter «%1» (%2) no se puede guardar, así que el nombre queda como estaba.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; cannot be stored, so the name stays as it was.</source>
        <translation>El archivo de récords solo guarda nombres con letras de Europa occidental: el carácter «%1» no se puede guardar, así que el nombre queda como estaba.</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>Logo, first piece</source>
        <translation>Logotipo, primera parte</translation>
    </message>
    <message>
        <source>Logo, second piece</source>
        <translation>Logotipo, segunda parte</translation>
    </message>
    <message>
        <source>Logo, name</source>
        <translation>Logotipo, nombre</translation>
    </message>
</context>
<context>
    <name>frmVerorez</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>High &amp;score</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Did you try to cheet.</source>
        <translation>¿Intentabas hacer trampa?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>menu</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>button</comment>
        <translation>Sa&amp;lir</translation>
    </message>
</context>
<context>
    <name>hiscorefile</name>
    <message>
        <source>Could not read the high scores from &quot;%1&quot;: %2.</source>
        <translation>No se pudieron leer los récords de «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not update the high score file &quot;%1&quot;: %2.</source>
        <translation>No se pudo actualizar el archivo de récords «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not create the high score file &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear el archivo de récords «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The scores played since the last save are lost.</source>
        <translation>No se pudieron guardar los récords en «%1»: %2. Se han perdido las puntuaciones obtenidas desde la última vez que se guardó.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>No se pudieron guardar los récords en «%1»: %2. La tabla los conserva y se volverá a intentar la próxima vez que se cierre o al terminar el juego.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: the file that is there could not be read (%2), so it is left as it is.</source>
        <translation>No se pudieron guardar los récords en «%1»: el archivo existente no se pudo leer (%2), así que se deja como está.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot; for sure: %2, and again when the table before was put back. The file may hold the new table or the one before.</source>
        <translation>No se sabe si los récords se guardaron en «%1»: %2, y lo mismo al restaurar la tabla anterior. El archivo puede contener la tabla nueva o la anterior.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2.</source>
        <translation>No se pudieron guardar los récords en «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name.</source>
        <translation>
            <numerusform>No se pudieron guardar los récords en «%1»: el archivo fue sustituido mientras se escribían, %n vez seguida, así que fueron a parar a un archivo que ya no tiene ese nombre.</numerusform>
            <numerusform>No se pudieron guardar los récords en «%1»: el archivo fue sustituido mientras se escribían, %n veces seguidas, así que fueron a parar a un archivo que ya no tiene ese nombre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>
            <numerusform>No se pudieron guardar los récords en «%1»: el archivo fue sustituido mientras se escribían, %n vez seguida, así que fueron a parar a un archivo que ya no tiene ese nombre. La tabla los conserva y se volverá a intentar la próxima vez que se cierre o al terminar el juego.</numerusform>
            <numerusform>No se pudieron guardar los récords en «%1»: el archivo fue sustituido mientras se escribían, %n veces seguidas, así que fueron a parar a un archivo que ya no tiene ese nombre. La tabla los conserva y se volverá a intentar la próxima vez que se cierre o al terminar el juego.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>XDG_RUNTIME_DIR, which holds its socket, is not set</source>
        <translation>XDG_RUNTIME_DIR, donde está su socket, no está definida</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>la ruta de su socket es demasiado larga</translation>
    </message>
    <message>
        <source>no compositor listens at %1</source>
        <translation>ningún compositor escucha en %1</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the display &quot;%1&quot;; start the game from a desktop session.
</source>
        <translation>verorez: no se puede conectar con la pantalla «%1»; inicia el juego desde una sesión de escritorio.
</translation>
    </message>
    <message>
        <source>verorez: Qt could not start the platform &quot;%1&quot;; start the game from a desktop session, or name another platform with -platform.
</source>
        <translation>verorez: Qt no pudo iniciar la plataforma «%1»; inicia el juego desde una sesión de escritorio o indica otra plataforma con -platform.
</translation>
    </message>
    <message>
        <source>verorez: no display to open the game on (DISPLAY is not set); start it from a desktop session.
</source>
        <translation>verorez: no hay pantalla donde abrir el juego (DISPLAY no está definida); inícialo desde una sesión de escritorio.
</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the Wayland display &quot;%1&quot; (%2), and no X display is set (DISPLAY); start the game from a desktop session.
</source>
        <translation>verorez: no se puede conectar con la pantalla Wayland «%1» (%2) y no hay ninguna pantalla X definida (DISPLAY); inicia el juego desde una sesión de escritorio.
</translation>
    </message>
    <message>
        <source>verorez: %1; the high scores stay in the current directory.
</source>
        <translation>verorez: %1; los récords se quedan en el directorio actual.
</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>the sound cue %1 cannot be played (%2); it will beep</source>
        <translation>el sonido %1 no se puede reproducir (%2); sonará un pitido</translation>
    </message>
    <message>
        <source>it is not a sound file the game can play</source>
        <translation>no es un archivo de sonido que el juego pueda reproducir</translation>
    </message>
    <message>
        <source>the sound server took no copy of the sound cue %1 (%2); it will beep</source>
        <translation>el servidor de sonido no aceptó una copia del sonido %1 (%2); sonará un pitido</translation>
    </message>
    <message>
        <source>the sound module %1 is missing; the cues will beep</source>
        <translation>falta el módulo de sonido %1; en lugar de los sonidos se oirán pitidos</translation>
    </message>
    <message>
        <source>the sound module %1 has no entry point %2 (is it another program&apos;s?); the cues will beep</source>
        <translation>el módulo de sonido %1 no tiene el punto de entrada %2 (¿es de otro programa?); en lugar de los sonidos se oirán pitidos</translation>
    </message>
    <message>
        <source>the sound module could not be loaded (the system has no thread to spare); the cues will beep</source>
        <translation>no se pudo cargar el módulo de sonido (el sistema no tiene ningún hilo libre); en lugar de los sonidos se oirán pitidos</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes of the %2 its headers describe</source>
        <translation>está cortado: contiene %1 de los %2 bytes que describen sus cabeceras</translation>
    </message>
    <message>
        <source>its headers are damaged</source>
        <translation>sus cabeceras están dañadas</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>it is not a program library</source>
        <translation>no es una biblioteca de programa</translation>
    </message>
    <message>
        <source>it is built for another kind of computer</source>
        <translation>está compilado para otro tipo de ordenador</translation>
    </message>
    <message>
        <source>it is not a shared library</source>
        <translation>no es una biblioteca compartida</translation>
    </message>
    <message>
        <source>the sound module %1 cannot be read (%2); the cues will beep</source>
        <translation>no se puede leer el módulo de sonido %1 (%2); en lugar de los sonidos se oirán pitidos</translation>
    </message>
    <message>
        <source>the sound module %1 is damaged (%2); the cues will beep</source>
        <translation>el módulo de sonido %1 está dañado (%2); en lugar de los sonidos se oirán pitidos</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (it was replaced while it was checked); the cues will beep</source>
        <translation>no se pudo cargar el módulo de sonido %1 (fue sustituido mientras se comprobaba); en lugar de los sonidos se oirán pitidos</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (%2); the cues will beep</source>
        <translation>no se pudo cargar el módulo de sonido %1 (%2); en lugar de los sonidos se oirán pitidos</translation>
    </message>
    <message>
        <source>the sound server closed the connection (%1); the cues will beep until it is back</source>
        <translation>el servidor de sonido cerró la conexión (%1); en lugar de los sonidos se oirán pitidos hasta que vuelva</translation>
    </message>
    <message>
        <source>no sound server to play the cues (%1); they will beep until one is there</source>
        <translation>no hay servidor de sonido para los sonidos (%1); se oirán pitidos en su lugar hasta que haya uno</translation>
    </message>
    <message>
        <source>the sound server is back; the cues sound again</source>
        <translation>el servidor de sonido ha vuelto; los sonidos vuelven a oírse</translation>
    </message>
    <message>
        <source>the sound output %1 is suspended; the cues will beep until it is resumed</source>
        <translation>la salida de sonido %1 está suspendida; en lugar de los sonidos se oirán pitidos hasta que se reanude</translation>
    </message>
</context>
</TS>
