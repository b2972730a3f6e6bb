<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>commandline</name>
    <message>
        <source>Verorez, a reaction game: catch the wandering button as often as you can in one minute.
Qt&apos;s own options, such as -platform and -style, work too.</source>
        <translation>Verorez, ein Reaktionsspiel: Erwische den wandernden Knopf in einer Minute, so oft du kannst.
Auch Qts eigene Optionen wie -platform und -style gelten.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet sich.</translation>
    </message>
    <message>
        <source>Keeps the high scores (Hiscore.dat) in the user&apos;s data directory, %1, instead of the current directory.</source>
        <translation>Legt die Bestenliste (Hiscore.dat) im Datenverzeichnis des Benutzers ab, %1, statt im aktuellen Verzeichnis.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2</source>
        <translation>%1: unerwartetes Argument: %2</translation>
    </message>
    <message>
        <source>%1: -platform needs the name of a platform, such as xcb or wayland; it was given an empty one</source>
        <translation>%1: -platform braucht den Namen einer Plattform, etwa xcb oder wayland; angegeben war ein leerer</translation>
    </message>
</context>
<context>
    <name>datadirectory</name>
    <message>
        <source>HOME is not set, so there is no home directory to keep the scores in</source>
        <translation>HOME ist nicht gesetzt, es gibt also kein Benutzerverzeichnis für die Bestenliste</translation>
    </message>
    <message>
        <source>HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>HOME („%1“) ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>das Verzeichnis %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot enter the directory %1: %2</source>
        <translation>das Verzeichnis %1 lässt sich nicht betreten: %2</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Reaction Game</source>
        <translation>Reaktionsspiel</translation>
    </message>
    <message>
        <source>Catch the wandering button as often as you can in one minute</source>
        <translation>Erwische den wandernden Knopf in einer Minute, so oft du kannst</translation>
    </message>
    <message>
        <source>reaction;click;button;arcade;</source>
        <translation>Reaktion;Klicken;Knopf;Arcade;</translation>
    </message>
    <message>
        <source>Catch the wandering button in one minute</source>
        <translation>Erwische den wandernden Knopf in einer Minute</translation>
    </message>
    <message>
        <source>Verorez is a small reaction game. A button marked “Verorez!” wanders across the play field, and you have sixty seconds to click it as often as you can.</source>
        <translation>Verorez ist ein kleines Reaktionsspiel. Ein Knopf mit der Aufschrift „Verorez!“ wandert über das Spielfeld, und du hast sechzig Sekunden, um ihn so oft wie möglich anzuklicken.</translation>
    </message>
    <message>
        <source>Every click that catches the button scores a hit. Keep your eye on it: it never stays in one place for long.</source>
        <translation>Jeder Klick, der den Knopf erwischt, zählt als Treffer. Behalte ihn im Auge: Er bleibt nie lange an einer Stelle.</translation>
    </message>
    <message>
        <source>reaction</source>
        <translation>Reaktion</translation>
    </message>
    <message>
        <source>click</source>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Knopf</translation>
    </message>
</context>
<context>
    <name>filereasons</name>
    <message>
        <source>a directory</source>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2</source>
        <translation>es ist eine Verknüpfung auf „%1“, und das ist %2</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es ist %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file system it is on is read-only</source>
        <translation>ihr Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file would grow past the allowed size</source>
        <translation>die Datei würde größer als erlaubt</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>der Datenträger meldete einen Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <source>it is a directory, not a file</source>
        <translation>es ist ein Verzeichnis, keine Datei</translation>
    </message>
    <message>
        <source>a part of its path is not a directory</source>
        <translation>ein Teil ihres Pfads ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>ihr Pfad ist zu lang</translation>
    </message>
    <message>
        <source>its path runs through too many symbolic links</source>
        <translation>ihr Pfad führt über zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>es sind zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>der Arbeitsspeicher ist erschöpft</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>die Datei wird gerade benutzt</translation>
    </message>
    <message>
        <source>another program has locked it</source>
        <translation>ein anderes Programm hat sie gesperrt</translation>
    </message>
    <message>
        <source>it lies on another file system</source>
        <translation>sie liegt auf einem anderen Dateisystem</translation>
    </message>
    <message>
        <source>the system does not allow it to be changed</source>
        <translation>das System lässt keine Änderung zu</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>its directory no longer exists</source>
        <translation>ihr Verzeichnis existiert nicht mehr</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, in a directory that does not exist</source>
        <translation>es ist eine Verknüpfung auf „%1“, in einem Verzeichnis, das es nicht gibt</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>du darfst sie nicht lesen</translation>
    </message>
    <message>
        <source>the disk reported a read error</source>
        <translation>der Datenträger meldete einen Lesefehler</translation>
    </message>
    <message>
        <source>you have no permission to read or write it</source>
        <translation>du darfst sie weder lesen noch schreiben</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>you have no permission to write to it</source>
        <translation>du darfst nicht in sie schreiben</translation>
    </message>
    <message>
        <source>the directory is read-only</source>
        <translation>das Verzeichnis ist schreibgeschützt</translation>
    </message>
    <message>
        <source>you have no permission to create files in its directory</source>
        <translation>du darfst in ihrem Verzeichnis keine Dateien anlegen</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es gibt sie nicht</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>es ist eine Verknüpfung auf „%1“, das es nicht gibt</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than the %2 it may hold</source>
        <translation>sie enthält %1 Bytes, mehr als die erlaubten %2</translation>
    </message>
    <message>
        <source>it grew past the %1 bytes it may hold</source>
        <translation>sie ist über die erlaubten %1 Bytes hinausgewachsen</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops writes past its first %1 bytes</source>
        <translation>die für das Spiel gesetzte Dateigrößengrenze (ulimit -f) verhindert Schreibzugriffe über die ersten %1 Bytes hinaus</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops the write</source>
        <translation>die für das Spiel gesetzte Dateigrößengrenze (ulimit -f) verhindert den Schreibzugriff</translation>
    </message>
    <message>
        <source>no file can be made in its directory</source>
        <translation>in ihrem Verzeichnis lassen sich keine Dateien anlegen</translation>
    </message>
    <message numerus="yes">
        <source>its file system did not answer the request to lock it within %n seconds</source>
        <translation>
            <numerusform>ihr Dateisystem hat die Anfrage, sie zu sperren, nicht binnen %n Sekunde beantwortet</numerusform>
            <numerusform>ihr Dateisystem hat die Anfrage, sie zu sperren, nicht binnen %n Sekunden beantwortet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for %n seconds</source>
        <translation>
            <numerusform>ein anderes Programm hielt sie %n Sekunde lang gesperrt</numerusform>
            <numerusform>ein anderes Programm hielt sie %n Sekunden lang gesperrt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it was still locked after %n seconds</source>
        <translation>
            <numerusform>sie war nach %n Sekunde noch gesperrt</numerusform>
            <numerusform>sie war nach %n Sekunden noch gesperrt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while opening it</source>
        <translation>
            <numerusform>der Datenträger antwortete beim Öffnen nicht innerhalb von %n Sekunde</numerusform>
            <numerusform>der Datenträger antwortete beim Öffnen nicht innerhalb von %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while reading it</source>
        <translation>
            <numerusform>der Datenträger antwortete beim Lesen nicht innerhalb von %n Sekunde</numerusform>
            <numerusform>der Datenträger antwortete beim Lesen nicht innerhalb von %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while writing it</source>
        <translation>
            <numerusform>der Datenträger antwortete beim Schreiben nicht innerhalb von %n Sekunde</numerusform>
            <numerusform>der Datenträger antwortete beim Schreiben nicht innerhalb von %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while making sure it was written</source>
        <translation>
            <numerusform>der Datenträger antwortete bei der Prüfung, ob sie geschrieben war, nicht innerhalb von %n Sekunde</numerusform>
            <numerusform>der Datenträger antwortete bei der Prüfung, ob sie geschrieben war, nicht innerhalb von %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while checking that it was still there</source>
        <translation>
            <numerusform>der Datenträger antwortete bei der Prüfung, ob sie noch da war, nicht innerhalb von %n Sekunde</numerusform>
            <numerusform>der Datenträger antwortete bei der Prüfung, ob sie noch da war, nicht innerhalb von %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while closing it</source>
        <translation>
            <numerusform>der Datenträger antwortete beim Schließen nicht innerhalb von %n Sekunde</numerusform>
            <numerusform>der Datenträger antwortete beim Schließen nicht innerhalb von %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds</source>
        <translation>
            <numerusform>der Datenträger antwortete nicht innerhalb von %n Sekunde</numerusform>
            <numerusform>der Datenträger antwortete nicht innerhalb von %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a link that leads through too many symbolic links</source>
        <translation>%1 ist eine Verknüpfung, die über zu viele symbolische Verknüpfungen führt</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which does not exist</source>
        <translation>%1 ist eine Verknüpfung auf „%2“, das es nicht gibt</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <translation>%1 ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>you have no permission to make or enter %1</source>
        <translation>du darfst %1 weder anlegen noch betreten</translation>
    </message>
    <message>
        <source>%1 lies on a read-only file system</source>
        <translation>%1 liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
</context>
<context>
    <name>frmHiscore</name>
    <message>
        <source>Verorez 1.1 ( Hi score )</source>
        <translation>Verorez 1.1 ( Bestenliste )</translation>
    </message>
    <message>
        <source>Name of place %1</source>
        <translation>Name auf Platz %1</translation>
    </message>
    <message>
        <source>Points of place %1</source>
        <translation>Punkte auf Platz %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message numerus="yes">
        <source>New entry at place %1: %2, %n points.</source>
        <translation>
            <numerusform>Neuer Eintrag auf Platz %1: %2, %n Punkt.</numerusform>
            <numerusform>Neuer Eintrag auf Platz %1: %2, %n Punkte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPoints</name>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source> Verorez 1.1 ( Points )</source>
        <translation> Verorez 1.1 ( Punkte )</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Got 0 Points</source>
        <translation>0 Punkte</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>got %n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Don&apos;t you want to change your name</source>
        <translation>Willst du deinen Namen nicht ändern?</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: you got %n points. Type your name and press Enter.</source>
        <translation>
            <numerusform>Die Zeit ist um: Du hast %n Punkt. Gib deinen Namen ein und drücke die Eingabetaste.</numerusform>
            <numerusform>Die Zeit ist um: Du hast %n Punkte. Gib deinen Namen ein und drücke die Eingabetaste.</numerusform>
        </translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: %1 cannot be stored, so the name stays as it was.</source>
        <translation>Die Bestenliste nimmt nur Namen aus westeuropäischen Buchstaben auf: Das Zeichen %1 lässt sich nicht speichern, darum bleibt der Name unverändert.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; (%2) cannot be stored, so the name stays as it was.</source>
        <translation>Die Bestenliste nimmt nur Namen aus westeuropäischen Buchstaben auf: Das Zeichen „%1“ (%2) lässt sich nicht speichern, darum bleibt der Name unverändert.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; cannot be stored, so the name stays as it was.</source>
        <translation>Die Bestenliste nimmt nur Namen aus westeuropäischen Buchstaben auf: Das Zeichen „%1“ lässt sich nicht speichern, darum bleibt der Name unverändert.</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>Logo, first piece</source>
        <translation>Logo, erstes Stück</translation>
    </message>
    <message>
        <source>Logo, second piece</source>
        <translation>Logo, zweites Stück</translation>
    </message>
    <message>
        <source>Logo, name</source>
        <translation>Logo, Name</translation>
    </message>
</context>
<context>
    <name>frmVerorez</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>High &amp;score</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Did you try to cheet.</source>
        <translation>Wolltest du etwa schummeln?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>menu</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>button</comment>
        <translation>&amp;Ende</translation>
    </message>
</context>
<context>
    <name>hiscorefile</name>
    <message>
        <source>Could not read the high scores from &quot;%1&quot;: %2.</source>
        <translation>Die Bestenliste konnte nicht aus „%1“ gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Could not update the high score file &quot;%1&quot;: %2.</source>
        <translation>Die Datei der Bestenliste „%1“ konnte nicht aktualisiert werden: %2.</translation>
    </message>
    <message>
        <source>Could not create the high score file &quot;%1&quot;: %2.</source>
        <translation>Die Datei der Bestenliste „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The scores played since the last save are lost.</source>
        <translation>Die Bestenliste konnte nicht in „%1“ gespeichert werden: %2. Die seit dem letzten Speichern erspielten Punkte sind verloren.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>Die Bestenliste konnte nicht in „%1“ gespeichert werden: %2. Die Punkte bleiben erhalten; beim nächsten Schließen der Bestenliste oder am Spielende wird es erneut versucht.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: the file that is there could not be read (%2), so it is left as it is.</source>
        <translation>Die Bestenliste konnte nicht in „%1“ gespeichert werden: Die vorhandene Datei ließ sich nicht lesen (%2) und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot; for sure: %2, and again when the table before was put back. The file may hold the new table or the one before.</source>
        <translation>Ob die Bestenliste in „%1“ gespeichert wurde, ist ungewiss: %2, ebenso beim Zurückschreiben der vorigen Tabelle. Die Datei kann die neue oder die vorige Tabelle enthalten.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2.</source>
        <translation>Die Bestenliste konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name.</source>
        <translation>
            <numerusform>Die Bestenliste konnte nicht in „%1“ gespeichert werden: Die Datei wurde beim Schreiben ersetzt, %n Mal hintereinander, daher landeten die Punkte in einer Datei, die nicht mehr unter diesem Namen liegt.</numerusform>
            <numerusform>Die Bestenliste konnte nicht in „%1“ gespeichert werden: Die Datei wurde beim Schreiben ersetzt, %n Mal hintereinander, daher landeten die Punkte in einer Datei, die nicht mehr unter diesem Namen liegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>
            <numerusform>Die Bestenliste konnte nicht in „%1“ gespeichert werden: Die Datei wurde beim Schreiben ersetzt, %n Mal hintereinander, daher landeten die Punkte in einer Datei, die nicht mehr unter diesem Namen liegt. Die Punkte bleiben erhalten; beim nächsten Schließen der Bestenliste oder am Spielende wird es erneut versucht.</numerusform>
            <numerusform>Die Bestenliste konnte nicht in „%1“ gespeichert werden: Die Datei wurde beim Schreiben ersetzt, %n Mal hintereinander, daher landeten die Punkte in einer Datei, die nicht mehr unter diesem Namen liegt. Die Punkte bleiben erhalten; beim nächsten Schließen der Bestenliste oder am Spielende wird es erneut versucht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>XDG_RUNTIME_DIR, which holds its socket, is not set</source>
        <translation>XDG_RUNTIME_DIR, worin sein Socket liegt, ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>der Pfad seines Sockets ist zu lang</translation>
    </message>
    <message>
        <source>no compositor listens at %1</source>
        <translation>an %1 lauscht kein Compositor</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the display &quot;%1&quot;; start the game from a desktop session.
</source>
        <translation>verorez: keine Verbindung zur Anzeige „%1“; starte das Spiel aus einer Desktop-Sitzung.
</translation>
    </message>
    <message>
        <source>verorez: Qt could not start the platform &quot;%1&quot;; start the game from a desktop session, or name another platform with -platform.
</source>
        <translation>verorez: Qt konnte die Plattform „%1“ nicht starten; starte das Spiel aus einer Desktop-Sitzung oder nenne mit -platform eine andere Plattform.
</translation>
    </message>
    <message>
        <source>verorez: no display to open the game on (DISPLAY is not set); start it from a desktop session.
</source>
        <translation>verorez: keine Anzeige, auf der das Spiel laufen kann (DISPLAY ist nicht gesetzt); starte es aus einer Desktop-Sitzung.
</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the Wayland display &quot;%1&quot; (%2), and no X display is set (DISPLAY); start the game from a desktop session.
</source>
        <translation>verorez: keine Verbindung zur Wayland-Anzeige „%1“ (%2), und es ist keine X-Anzeige gesetzt (DISPLAY); starte das Spiel aus einer Desktop-Sitzung.
</translation>
    </message>
    <message>
        <source>verorez: %1; the high scores stay in the current directory.
</source>
        <translation>verorez: %1; die Bestenliste bleibt im aktuellen Verzeichnis.
</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>the sound cue %1 cannot be played (%2); it will beep</source>
        <translation>der Klang %1 lässt sich nicht abspielen (%2); stattdessen piept es</translation>
    </message>
    <message>
        <source>it is not a sound file the game can play</source>
        <translation>es ist keine Klangdatei, die das Spiel abspielen kann</translation>
    </message>
    <message>
        <source>the sound server took no copy of the sound cue %1 (%2); it will beep</source>
        <translation>der Soundserver hat den Klang %1 nicht übernommen (%2); stattdessen piept es</translation>
    </message>
    <message>
        <source>the sound module %1 is missing; the cues will beep</source>
        <translation>das Klangmodul %1 fehlt; statt der Klänge piept es</translation>
    </message>
    <message>
        <source>the sound module %1 has no entry point %2 (is it another program&apos;s?); the cues will beep</source>
        <translation>das Klangmodul %1 hat keinen Einstiegspunkt %2 (gehört es zu einem anderen Programm?); statt der Klänge piept es</translation>
    </message>
    <message>
        <source>the sound module could not be loaded (the system has no thread to spare); the cues will beep</source>
        <translation>das Klangmodul konnte nicht geladen werden (das System hat keinen Thread übrig); statt der Klänge piept es</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes of the %2 its headers describe</source>
        <translation>es ist abgeschnitten: es enthält %1 der %2 Bytes, die seine Kopfdaten beschreiben</translation>
    </message>
    <message>
        <source>its headers are damaged</source>
        <translation>seine Kopfdaten sind beschädigt</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>es konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a program library</source>
        <translation>es ist keine Programmbibliothek</translation>
    </message>
    <message>
        <source>it is built for another kind of computer</source>
        <translation>es ist für eine andere Rechnerarchitektur gebaut</translation>
    </message>
    <message>
        <source>it is not a shared library</source>
        <translation>es ist keine gemeinsam genutzte Bibliothek</translation>
    </message>
    <message>
        <source>the sound module %1 cannot be read (%2); the cues will beep</source>
        <translation>das Klangmodul %1 kann nicht gelesen werden (%2); statt der Klänge piept es</translation>
    </message>
    <message>
        <source>the sound module %1 is damaged (%2); the cues will beep</source>
        <translation>das Klangmodul %1 ist beschädigt (%2); statt der Klänge piept es</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (it was replaced while it was checked); the cues will beep</source>
        <translation>das Klangmodul %1 konnte nicht geladen werden (es wurde während der Prüfung ersetzt); statt der Klänge piept es</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (%2); the cues will beep</source>
        <translation>das Klangmodul %1 konnte nicht geladen werden (%2); statt der Klänge piept es</translation>
    </message>
    <message>
        <source>the sound server closed the connection (%1); the cues will beep until it is back</source>
        <translation>der Soundserver hat die Verbindung getrennt (%1); statt der Klänge piept es, bis er wieder da ist</translation>
    </message>
    <message>
        <source>no sound server to play the cues (%1); they will beep until one is there</source>
        <translation>kein Soundserver für die Klänge (%1); statt der Klänge piept es, bis einer da ist</translation>
    </message>
    <message>
        <source>the sound server is back; the cues sound again</source>
        <translation>der Soundserver ist wieder da; die Klänge sind wieder zu hören</translation>
    </message>
    <message>
        <source>the sound output %1 is suspended; the cues will beep until it is resumed</source>
        <translation>die Tonausgabe %1 ist angehalten; statt der Klänge piept es, bis sie fortgesetzt wird</translation>
    </message>
</context>
</TS>
