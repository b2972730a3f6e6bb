<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>commandline</name>
    <message>
        <source>Verorez, a reaction game: catch the wandering button as often as you can in one minute.
Qt&apos;s own options, such as -platform and -style, work too.</source>
        <translation>Verorez, un gioco di riflessi: acchiappa il pulsante vagante più volte che puoi in un minuto.
Funzionano anche le opzioni proprie di Qt, come -platform e -style.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Keeps the high scores (Hiscore.dat) in the user&apos;s data directory, %1, instead of the current directory.</source>
        <translation>Conserva i record (Hiscore.dat) nella cartella dei dati dell’utente, %1, invece che nella cartella corrente.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2</source>
        <translation>%1: argomento inatteso: %2</translation>
    </message>
    <message>
        <source>%1: -platform needs the name of a platform, such as xcb or wayland; it was given an empty one</source>
        <translation>%1: -platform richiede il nome di una piattaforma, come xcb o wayland; ne è stato dato uno vuoto</translation>
    </message>
</context>
<context>
    <name>datadirectory</name>
    <message>
        <source>HOME is not set, so there is no home directory to keep the scores in</source>
        <translation>HOME non è impostata, quindi non c’è una cartella personale in cui conservare i punteggi</translation>
    </message>
    <message>
        <source>HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>HOME («%1») non è un percorso assoluto</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot enter the directory %1: %2</source>
        <translation>impossibile entrare nella cartella %1: %2</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Reaction Game</source>
        <translation>Gioco di riflessi</translation>
    </message>
    <message>
        <source>Catch the wandering button as often as you can in one minute</source>
        <translation>Acchiappa il pulsante vagante più volte che puoi in un minuto</translation>
    </message>
    <message>
        <source>reaction;click;button;arcade;</source>
        <translation>riflessi;clic;pulsante;arcade;</translation>
    </message>
    <message>
        <source>Catch the wandering button in one minute</source>
        <translation>Acchiappa il pulsante vagante in un minuto</translation>
    </message>
    <message>
        <source>Verorez is a small reaction game. A button marked “Verorez!” wanders across the play field, and you have sixty seconds to click it as often as you can.</source>
        <translation>Verorez è un piccolo gioco di riflessi. Un pulsante con la scritta «Verorez!» vaga per il campo di gioco, e hai sessanta secondi per cliccarlo più volte che puoi.</translation>
    </message>
    <message>
        <source>Every click that catches the button scores a hit. Keep your eye on it: it never stays in one place for long.</source>
        <translation>Ogni clic che acchiappa il pulsante vale un colpo. Non perderlo d’occhio: non resta mai a lungo nello stesso posto.</translation>
    </message>
    <message>
        <source>reaction</source>
        <translation>riflessi</translation>
    </message>
    <message>
        <source>click</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>button</source>
        <translation>pulsante</translation>
    </message>
</context>
<context>
    <name>filereasons</name>
    <message>
        <source>a directory</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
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
        <translation>qualcosa di diverso da un file normale</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, non un file normale</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2</source>
        <translation>è un collegamento a «%1», che è %2</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>è %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la quota del disco è esaurita</translation>
    </message>
    <message>
        <source>the file system it is on is read-only</source>
        <translation>il suo file system è di sola lettura</translation>
    </message>
    <message>
        <source>the file would grow past the allowed size</source>
        <translation>il file supererebbe la dimensione consentita</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>il disco ha segnalato un errore di lettura o scrittura</translation>
    </message>
    <message>
        <source>it is a directory, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>a part of its path is not a directory</source>
        <translation>una parte del suo percorso non è una cartella</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>il suo percorso è troppo lungo</translation>
    </message>
    <message>
        <source>its path runs through too many symbolic links</source>
        <translation>il suo percorso passa per troppi collegamenti simbolici</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>ci sono troppi file aperti</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>il computer ha esaurito la memoria</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>il file è in uso</translation>
    </message>
    <message>
        <source>another program has locked it</source>
        <translation>un altro programma l’ha bloccato</translation>
    </message>
    <message>
        <source>it lies on another file system</source>
        <translation>si trova su un altro file system</translation>
    </message>
    <message>
        <source>the system does not allow it to be changed</source>
        <translation>il sistema non ne consente la modifica</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>si è verificato un errore imprevisto</translation>
    </message>
    <message>
        <source>its directory no longer exists</source>
        <translation>la sua cartella non esiste più</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, in a directory that does not exist</source>
        <translation>è un collegamento a «%1», in una cartella che non esiste</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>non hai il permesso di leggerlo</translation>
    </message>
    <message>
        <source>the disk reported a read error</source>
        <translation>il disco ha segnalato un errore di lettura</translation>
    </message>
    <message>
        <source>you have no permission to read or write it</source>
        <translation>non hai il permesso di leggerlo né di scriverlo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>you have no permission to write to it</source>
        <translation>non hai il permesso di scriverci</translation>
    </message>
    <message>
        <source>the directory is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>you have no permission to create files in its directory</source>
        <translation>non hai il permesso di creare file nella sua cartella</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>è un collegamento a «%1», che non esiste</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than the %2 it may hold</source>
        <translation>contiene %1 byte, più dei %2 consentiti</translation>
    </message>
    <message>
        <source>it grew past the %1 bytes it may hold</source>
        <translation>ha superato i %1 byte consentiti</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops writes past its first %1 bytes</source>
        <translation>il limite di dimensione dei file impostato per il gioco (ulimit -f) impedisce di scrivere oltre i suoi primi %1 byte</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops the write</source>
        <translation>il limite di dimensione dei file impostato per il gioco (ulimit -f) impedisce la scrittura</translation>
    </message>
    <message>
        <source>no file can be made in its directory</source>
        <translation>nella sua cartella non si può creare alcun file</translation>
    </message>
    <message numerus="yes">
        <source>its file system did not answer the request to lock it within %n seconds</source>
        <translation>
            <numerusform>il suo file system non ha risposto alla richiesta di bloccarlo entro %n secondo</numerusform>
            <numerusform>il suo file system non ha risposto alla richiesta di bloccarlo entro %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for %n seconds</source>
        <translation>
            <numerusform>un altro programma l’ha tenuto bloccato per %n secondo</numerusform>
            <numerusform>un altro programma l’ha tenuto bloccato per %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it was still locked after %n seconds</source>
        <translation>
            <numerusform>era ancora bloccato dopo %n secondo</numerusform>
            <numerusform>era ancora bloccato dopo %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while opening it</source>
        <translation>
            <numerusform>il disco non ha risposto entro %n secondo durante l’apertura</numerusform>
            <numerusform>il disco non ha risposto entro %n secondi durante l’apertura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while reading it</source>
        <translation>
            <numerusform>il disco non ha risposto entro %n secondo durante la lettura</numerusform>
            <numerusform>il disco non ha risposto entro %n secondi durante la lettura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while writing it</source>
        <translation>
            <numerusform>il disco non ha risposto entro %n secondo durante la scrittura</numerusform>
            <numerusform>il disco non ha risposto entro %n secondi durante la scrittura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while making sure it was written</source>
        <translation>
            <numerusform>il disco non ha risposto entro %n secondo durante la verifica della scrittura</numerusform>
            <numerusform>il disco non ha risposto entro %n secondi durante la verifica della scrittura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while checking that it was still there</source>
        <translation>
            <numerusform>il disco non ha risposto entro %n secondo durante la verifica della sua presenza</numerusform>
            <numerusform>il disco non ha risposto entro %n secondi durante la verifica della sua presenza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while closing it</source>
        <translation>
            <numerusform>il disco non ha risposto entro %n secondo durante la chiusura</numerusform>
            <numerusform>il disco non ha risposto entro %n secondi durante la chiusura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds</source>
        <translation>
            <numerusform>il disco non ha risposto entro %n secondo</numerusform>
            <numerusform>il disco non ha risposto entro %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a link that leads through too many symbolic links</source>
        <translation>%1 è un collegamento che passa per troppi collegamenti simbolici</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which does not exist</source>
        <translation>%1 è un collegamento a «%2», che non esiste</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>you have no permission to make or enter %1</source>
        <translation>non hai il permesso di creare %1 né di entrarci</translation>
    </message>
    <message>
        <source>%1 lies on a read-only file system</source>
        <translation>%1 si trova su un file system di sola lettura</translation>
    </message>
</context>
<context>
    <name>frmHiscore</name>
    <message>
        <source>Verorez 1.1 ( Hi score )</source>
        <translation>Verorez 1.1 ( Record )</translation>
    </message>
    <message>
        <source>Name of place %1</source>
        <translation>Nome al %1° posto</translation>
    </message>
    <message>
        <source>Points of place %1</source>
        <translation>Punti al %1° posto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message numerus="yes">
        <source>New entry at place %1: %2, %n points.</source>
        <translation>
            <numerusform>Nuovo record al %1° posto: %2, %n punto.</numerusform>
            <numerusform>Nuovo record al %1° posto: %2, %n punti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPoints</name>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source> Verorez 1.1 ( Points )</source>
        <translation> Verorez 1.1 ( Punti )</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Got 0 Points</source>
        <translation>0 punti</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>got %n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Don&apos;t you want to change your name</source>
        <translation>Non vuoi cambiare il tuo nome?</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: you got %n points. Type your name and press Enter.</source>
        <translation>
            <numerusform>Tempo scaduto: hai fatto %n punto. Scrivi il tuo nome e premi Invio.</numerusform>
            <numerusform>Tempo scaduto: hai fatto %n punti. Scrivi il tuo nome e premi Invio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: %1 cannot be stored, so the name stays as it was.</source>
        <translation>Il file dei record conserva solo nomi in lettere dell’Europa occidentale: il carattere %1 non si può salvare, quindi il nome resta com’era.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; (%2) cannot be stored, so the name stays as it was.</source>
        <translation>Il file dei record conserva solo nomi in lettere dell’Europa occidentale: il carattere «%1» (%2) non si può salvare, quindi il nome resta com’era.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; cannot be stored, so the name stays as it was.</source>
        <translation>Il file dei record conserva solo nomi in lettere dell’Europa occidentale: il carattere «%1» non si può salvare, quindi il nome resta com’era.</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>Logo, first piece</source>
        <translation>Logo, primo pezzo</translation>
    </message>
    <message>
        <source>Logo, second piece</source>
        <translation>Logo, secondo pezzo</translation>
    </message>
    <message>
        <source>Logo, name</source>
        <translation>Logo, nome</translation>
    </message>
</context>
<context>
    <name>frmVerorez</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>High &amp;score</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Colpi:</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Colpi</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Via</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Did you try to cheet.</source>
        <translation>Stavi cercando di barare?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>menu</comment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>button</comment>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>hiscorefile</name>
    <message>
        <source>Could not read the high scores from &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere i record da «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not update the high score file &quot;%1&quot;: %2.</source>
        <translation>Impossibile aggiornare il file dei record «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not create the high score file &quot;%1&quot;: %2.</source>
        <translation>Impossibile creare il file dei record «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The scores played since the last save are lost.</source>
        <translation>Impossibile salvare i record in «%1»: %2. I punteggi ottenuti dall’ultimo salvataggio sono andati persi.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>Impossibile salvare i record in «%1»: %2. La tabella li conserva e riproverà alla prossima chiusura o alla fine del gioco.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: the file that is there could not be read (%2), so it is left as it is.</source>
        <translation>Impossibile salvare i record in «%1»: il file esistente non si è potuto leggere (%2), quindi resta com’è.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot; for sure: %2, and again when the table before was put back. The file may hold the new table or the one before.</source>
        <translation>Non è certo che i record siano stati salvati in «%1»: %2, e lo stesso nel rimettere la tabella precedente. Il file può contenere la tabella nuova o quella precedente.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare i record in «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name.</source>
        <translation>
            <numerusform>Impossibile salvare i record in «%1»: il file è stato sostituito mentre venivano scritti, %n volta di fila, quindi sono finiti in un file che non ha più quel nome.</numerusform>
            <numerusform>Impossibile salvare i record in «%1»: il file è stato sostituito mentre venivano scritti, %n volte di fila, quindi sono finiti in un file che non ha più quel nome.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>
            <numerusform>Impossibile salvare i record in «%1»: il file è stato sostituito mentre venivano scritti, %n volta di fila, quindi sono finiti in un file che non ha più quel nome. La tabella li conserva e riproverà alla prossima chiusura o alla fine del gioco.</numerusform>
            <numerusform>Impossibile salvare i record in «%1»: il file è stato sostituito mentre venivano scritti, %n volte di fila, quindi sono finiti in un file che non ha più quel nome. La tabella li conserva e riproverà alla prossima chiusura o alla fine del gioco.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>XDG_RUNTIME_DIR, which holds its socket, is not set</source>
        <translation>XDG_RUNTIME_DIR, che contiene il suo socket, non è impostata</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>il percorso del suo socket è troppo lungo</translation>
    </message>
    <message>
        <source>no compositor listens at %1</source>
        <translation>nessun compositor è in ascolto su %1</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the display &quot;%1&quot;; start the game from a desktop session.
</source>
        <translation>verorez: impossibile collegarsi al display «%1»; avvia il gioco da una sessione desktop.
</translation>
    </message>
    <message>
        <source>verorez: Qt could not start the platform &quot;%1&quot;; start the game from a desktop session, or name another platform with -platform.
</source>
        <translation>verorez: Qt non è riuscito ad avviare la piattaforma «%1»; avvia il gioco da una sessione desktop o indica un’altra piattaforma con -platform.
</translation>
    </message>
    <message>
        <source>verorez: no display to open the game on (DISPLAY is not set); start it from a desktop session.
</source>
        <translation>verorez: nessun display su cui aprire il gioco (DISPLAY non è impostata); avvialo da una sessione desktop.
</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the Wayland display &quot;%1&quot; (%2), and no X display is set (DISPLAY); start the game from a desktop session.
</source>
        <translation>verorez: impossibile collegarsi al display Wayland «%1» (%2) e nessun display X è impostato (DISPLAY); avvia il gioco da una sessione desktop.
</translation>
    </message>
    <message>
        <source>verorez: %1; the high scores stay in the current directory.
</source>
        <translation>verorez: %1; i record restano nella cartella corrente.
</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>the sound cue %1 cannot be played (%2); it will beep</source>
        <translation>il suono %1 non si può riprodurre (%2); suonerà un bip</translation>
    </message>
    <message>
        <source>it is not a sound file the game can play</source>
        <translation>non è un file audio che il gioco sa riprodurre</translation>
    </message>
    <message>
        <source>the sound server took no copy of the sound cue %1 (%2); it will beep</source>
        <translation>il server audio non ha preso una copia del suono %1 (%2); suonerà un bip</translation>
    </message>
    <message>
        <source>the sound module %1 is missing; the cues will beep</source>
        <translation>manca il modulo audio %1; al posto dei suoni si sentirà un bip</translation>
    </message>
    <message>
        <source>the sound module %1 has no entry point %2 (is it another program&apos;s?); the cues will beep</source>
        <translation>il modulo audio %1 non ha il punto d’ingresso %2 (è di un altro programma?); al posto dei suoni si sentirà un bip</translation>
    </message>
    <message>
        <source>the sound module could not be loaded (the system has no thread to spare); the cues will beep</source>
        <translation>impossibile caricare il modulo audio (il sistema non ha thread liberi); al posto dei suoni si sentirà un bip</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes of the %2 its headers describe</source>
        <translation>è troncato: contiene %1 dei %2 byte descritti dalle sue intestazioni</translation>
    </message>
    <message>
        <source>its headers are damaged</source>
        <translation>le sue intestazioni sono danneggiate</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>it is not a program library</source>
        <translation>non è una libreria di programma</translation>
    </message>
    <message>
        <source>it is built for another kind of computer</source>
        <translation>è compilato per un altro tipo di computer</translation>
    </message>
    <message>
        <source>it is not a shared library</source>
        <translation>non è una libreria condivisa</translation>
    </message>
    <message>
        <source>the sound module %1 cannot be read (%2); the cues will beep</source>
        <translation>impossibile leggere il modulo audio %1 (%2); al posto dei suoni si sentirà un bip</translation>
    </message>
    <message>
        <source>the sound module %1 is damaged (%2); the cues will beep</source>
        <translation>il modulo audio %1 è danneggiato (%2); al posto dei suoni si sentirà un bip</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (it was replaced while it was checked); the cues will beep</source>
        <translation>impossibile caricare il modulo audio %1 (è stato sostituito durante il controllo); al posto dei suoni si sentirà un bip</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (%2); the cues will beep</source>
        <translation>impossibile caricare il modulo audio %1 (%2); al posto dei suoni si sentirà un bip</translation>
    </message>
    <message>
        <source>the sound server closed the connection (%1); the cues will beep until it is back</source>
        <translation>il server audio ha chiuso la connessione (%1); al posto dei suoni si sentirà un bip finché non torna</translation>
    </message>
    <message>
        <source>no sound server to play the cues (%1); they will beep until one is there</source>
        <translation>nessun server audio per i suoni (%1); al loro posto si sentirà un bip finché non ce n’è uno</translation>
    </message>
    <message>
        <source>the sound server is back; the cues sound again</source>
        <translation>il server audio è tornato; i suoni si sentono di nuovo</translation>
    </message>
    <message>
        <source>the sound output %1 is suspended; the cues will beep until it is resumed</source>
        <translation>l’uscita audio %1 è sospesa; al posto dei suoni si sentirà un bip finché non riprende</translation>
    </message>
</context>
</TS>
