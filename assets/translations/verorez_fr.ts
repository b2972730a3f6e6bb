<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>commandline</name>
    <message>
        <source>Verorez, a reaction game: catch the wandering button as often as you can in one minute.
Qt&apos;s own options, such as -platform and -style, work too.</source>
        <translation>Verorez, un jeu de réflexes&#xa0;: attrapez le bouton baladeur autant de fois que possible en une minute.
Les options propres à Qt, comme -platform et -style, fonctionnent aussi.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Keeps the high scores (Hiscore.dat) in the user&apos;s data directory, %1, instead of the current directory.</source>
        <translation>Conserve les meilleurs scores (Hiscore.dat) dans le dossier de données de l’utilisateur, %1, au lieu du dossier courant.</translation>
    </message>
    <message>
        <source>%1: unexpected argument: %2</source>
        <translation>%1&#xa0;: argument inattendu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: -platform needs the name of a platform, such as xcb or wayland; it was given an empty one</source>
        <translation>%1&#xa0;: -platform attend le nom d’une plateforme, comme xcb ou wayland&#x202f;; le nom donné est vide</translation>
    </message>
</context>
<context>
    <name>datadirectory</name>
    <message>
        <source>HOME is not set, so there is no home directory to keep the scores in</source>
        <translation>HOME n’est pas défini&#xa0;: il n’y a donc pas de dossier personnel où conserver les scores</translation>
    </message>
    <message>
        <source>HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>HOME («&#x202f;%1&#x202f;») n’est pas un chemin absolu</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot enter the directory %1: %2</source>
        <translation>impossible d’entrer dans le dossier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Reaction Game</source>
        <translation>Jeu de réflexes</translation>
    </message>
    <message>
        <source>Catch the wandering button as often as you can in one minute</source>
        <translation>Attrapez le bouton baladeur autant de fois que possible en une minute</translation>
    </message>
    <message>
        <source>reaction;click;button;arcade;</source>
        <translation>réflexes;clic;bouton;arcade;</translation>
    </message>
    <message>
        <source>Catch the wandering button in one minute</source>
        <translation>Attrapez le bouton baladeur en une minute</translation>
    </message>
    <message>
        <source>Verorez is a small reaction game. A button marked “Verorez!” wanders across the play field, and you have sixty seconds to click it as often as you can.</source>
        <translation>Verorez est un petit jeu de réflexes. Un bouton marqué «&#x202f;Verorez!&#x202f;» se promène sur le terrain de jeu, et vous avez soixante secondes pour cliquer dessus autant de fois que possible.</translation>
    </message>
    <message>
        <source>Every click that catches the button scores a hit. Keep your eye on it: it never stays in one place for long.</source>
        <translation>Chaque clic qui attrape le bouton compte comme un point. Ne le quittez pas des yeux&#xa0;: il ne reste jamais longtemps au même endroit.</translation>
    </message>
    <message>
        <source>reaction</source>
        <translation>réflexes</translation>
    </message>
    <message>
        <source>click</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>button</source>
        <translation>bouton</translation>
    </message>
</context>
<context>
    <name>filereasons</name>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>autre chose qu’un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which is %2</source>
        <translation>c’est un lien vers «&#x202f;%1&#x202f;», qui est %2</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c’est %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota disque est épuisé</translation>
    </message>
    <message>
        <source>the file system it is on is read-only</source>
        <translation>son système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>the file would grow past the allowed size</source>
        <translation>le fichier dépasserait la taille permise</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>le disque a signalé une erreur de lecture ou d’écriture</translation>
    </message>
    <message>
        <source>it is a directory, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a part of its path is not a directory</source>
        <translation>une partie de son chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>son chemin est trop long</translation>
    </message>
    <message>
        <source>its path runs through too many symbolic links</source>
        <translation>son chemin passe par trop de liens symboliques</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>l’ordinateur manque de mémoire</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>le fichier est en cours d’utilisation</translation>
    </message>
    <message>
        <source>another program has locked it</source>
        <translation>un autre programme l’a verrouillé</translation>
    </message>
    <message>
        <source>it lies on another file system</source>
        <translation>il se trouve sur un autre système de fichiers</translation>
    </message>
    <message>
        <source>the system does not allow it to be changed</source>
        <translation>le système n’autorise pas sa modification</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>une erreur inattendue s’est produite</translation>
    </message>
    <message>
        <source>its directory no longer exists</source>
        <translation>son dossier n’existe plus</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, in a directory that does not exist</source>
        <translation>c’est un lien vers «&#x202f;%1&#x202f;», dans un dossier qui n’existe pas</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>vous n’avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>the disk reported a read error</source>
        <translation>le disque a signalé une erreur de lecture</translation>
    </message>
    <message>
        <source>you have no permission to read or write it</source>
        <translation>vous n’avez pas le droit de le lire ni de l’écrire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>you have no permission to write to it</source>
        <translation>vous n’avez pas le droit d’y écrire</translation>
    </message>
    <message>
        <source>the directory is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>you have no permission to create files in its directory</source>
        <translation>vous n’avez pas le droit de créer des fichiers dans son dossier</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>c’est un lien vers «&#x202f;%1&#x202f;», qui n’existe pas</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than the %2 it may hold</source>
        <translation>il contient %1 octets, plus que les %2 permis</translation>
    </message>
    <message>
        <source>it grew past the %1 bytes it may hold</source>
        <translation>il a dépassé les %1 octets permis</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops writes past its first %1 bytes</source>
        <translation>la limite de taille de fichier fixée pour le jeu (ulimit -f) empêche d’écrire au-delà de ses %1 premiers octets</translation>
    </message>
    <message>
        <source>the file-size limit set for the game (ulimit -f) stops the write</source>
        <translation>la limite de taille de fichier fixée pour le jeu (ulimit -f) empêche l’écriture</translation>
    </message>
    <message>
        <source>no file can be made in its directory</source>
        <translation>aucun fichier ne peut être créé dans son dossier</translation>
    </message>
    <message numerus="yes">
        <source>its file system did not answer the request to lock it within %n seconds</source>
        <translation>
            <numerusform>son système de fichiers n’a pas répondu à la demande de verrouillage en %n seconde</numerusform>
            <numerusform>son système de fichiers n’a pas répondu à la demande de verrouillage en %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for %n seconds</source>
        <translation>
            <numerusform>un autre programme l’a gardé verrouillé pendant %n seconde</numerusform>
            <numerusform>un autre programme l’a gardé verrouillé pendant %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it was still locked after %n seconds</source>
        <translation>
            <numerusform>il était encore verrouillé après %n seconde</numerusform>
            <numerusform>il était encore verrouillé après %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while opening it</source>
        <translation>
            <numerusform>le disque n’a pas répondu en %n seconde pendant son ouverture</numerusform>
            <numerusform>le disque n’a pas répondu en %n secondes pendant son ouverture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while reading it</source>
        <translation>
            <numerusform>le disque n’a pas répondu en %n seconde pendant sa lecture</numerusform>
            <numerusform>le disque n’a pas répondu en %n secondes pendant sa lecture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while writing it</source>
        <translation>
            <numerusform>le disque n’a pas répondu en %n seconde pendant son écriture</numerusform>
            <numerusform>le disque n’a pas répondu en %n secondes pendant son écriture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while making sure it was written</source>
        <translation>
            <numerusform>le disque n’a pas répondu en %n seconde lors de la vérification de l’écriture</numerusform>
            <numerusform>le disque n’a pas répondu en %n secondes lors de la vérification de l’écriture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while checking that it was still there</source>
        <translation>
            <numerusform>le disque n’a pas répondu en %n seconde lors de la vérification de sa présence</numerusform>
            <numerusform>le disque n’a pas répondu en %n secondes lors de la vérification de sa présence</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while closing it</source>
        <translation>
            <numerusform>le disque n’a pas répondu en %n seconde pendant sa fermeture</numerusform>
            <numerusform>le disque n’a pas répondu en %n secondes pendant sa fermeture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds</source>
        <translation>
            <numerusform>le disque n’a pas répondu en %n seconde</numerusform>
            <numerusform>le disque n’a pas répondu en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a link that leads through too many symbolic links</source>
        <translation>%1 est un lien qui passe par trop de liens symboliques</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which does not exist</source>
        <translation>%1 est un lien vers «&#x202f;%2&#x202f;», qui n’existe pas</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>you have no permission to make or enter %1</source>
        <translation>vous n’avez pas le droit de créer %1 ni d’y entrer</translation>
    </message>
    <message>
        <source>%1 lies on a read-only file system</source>
        <translation>%1 se trouve sur un système de fichiers en lecture seule</translation>
    </message>
</context>
<context>
    <name>frmHiscore</name>
    <message>
        <source>Verorez 1.1 ( Hi score )</source>
        <translation>Verorez 1.1 ( Meilleurs scores )</translation>
    </message>
    <message>
        <source>Name of place %1</source>
        <translation>Nom au rang %1</translation>
    </message>
    <message>
        <source>Points of place %1</source>
        <translation>Points au rang %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fin</translation>
    </message>
    <message numerus="yes">
        <source>New entry at place %1: %2, %n points.</source>
        <translation>
            <numerusform>Nouvelle entrée au rang %1&#xa0;: %2, %n point.</numerusform>
            <numerusform>Nouvelle entrée au rang %1&#xa0;: %2, %n points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPoints</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source> Verorez 1.1 ( Points )</source>
        <translation> Verorez 1.1 ( Points )</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Got 0 Points</source>
        <translation>0 point</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>got %n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Don&apos;t you want to change your name</source>
        <translation>Vous ne voulez pas changer de nom&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: you got %n points. Type your name and press Enter.</source>
        <translation>
            <numerusform>Temps écoulé&#xa0;: vous avez %n point. Tapez votre nom et appuyez sur Entrée.</numerusform>
            <numerusform>Temps écoulé&#xa0;: vous avez %n points. Tapez votre nom et appuyez sur Entrée.</numerusform>
        </translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: %1 cannot be stored, so the name stays as it was.</source>
        <translation>Le fichier des meilleurs scores n’accepte que des noms en lettres d’Europe occidentale&#xa0;: le caractère %1 ne peut pas y être enregistré, le nom reste donc tel quel.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; (%2) cannot be stored, so the name stays as it was.</source>
        <translation>Le fichier des meilleurs scores n’accepte que des noms en lettres d’Europe occidentale&#xa0;: le caractère «&#x202f;%1&#x202f;» (%2) ne peut pas y être enregistré, le nom reste donc tel quel.</translation>
    </message>
    <message>
        <source>The high-score file keeps names in Western European letters only: &quot;%1&quot; cannot be stored, so the name stays as it was.</source>
        <translation>Le fichier des meilleurs scores n’accepte que des noms en lettres d’Europe occidentale&#xa0;: le caractère «&#x202f;%1&#x202f;» ne peut pas y être enregistré, le nom reste donc tel quel.</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>Logo, first piece</source>
        <translation>Logo, premier morceau</translation>
    </message>
    <message>
        <source>Logo, second piece</source>
        <translation>Logo, deuxième morceau</translation>
    </message>
    <message>
        <source>Logo, name</source>
        <translation>Logo, nom</translation>
    </message>
</context>
<context>
    <name>frmVerorez</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>High &amp;score</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Points&#xa0;:</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Nou&amp;veau</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Did you try to cheet.</source>
        <translation>Vous vouliez tricher&#x202f;?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>menu</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>button</comment>
        <translation>Fi&amp;n</translation>
    </message>
</context>
<context>
    <name>hiscorefile</name>
    <message>
        <source>Could not read the high scores from &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not update the high score file &quot;%1&quot;: %2.</source>
        <translation>Impossible de mettre à jour le fichier des meilleurs scores «&#x202f;%1&#x202f;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not create the high score file &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer le fichier des meilleurs scores «&#x202f;%1&#x202f;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The scores played since the last save are lost.</source>
        <translation>Impossible d’enregistrer les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: %2. Les scores obtenus depuis le dernier enregistrement sont perdus.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>Impossible d’enregistrer les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: %2. Le tableau les garde&#x202f;; une nouvelle tentative aura lieu à sa prochaine fermeture ou à la fin du jeu.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: the file that is there could not be read (%2), so it is left as it is.</source>
        <translation>Impossible d’enregistrer les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: le fichier existant n’a pas pu être lu (%2), il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot; for sure: %2, and again when the table before was put back. The file may hold the new table or the one before.</source>
        <translation>L’enregistrement des meilleurs scores dans «&#x202f;%1&#x202f;» n’est pas certain&#xa0;: %2, et de même en remettant le tableau précédent. Le fichier peut contenir le nouveau tableau ou l’ancien.</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name.</source>
        <translation>
            <numerusform>Impossible d’enregistrer les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: le fichier a été remplacé pendant l’écriture, %n fois de suite, ils ont donc été écrits dans un fichier qui ne porte plus ce nom.</numerusform>
            <numerusform>Impossible d’enregistrer les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: le fichier a été remplacé pendant l’écriture, %n fois de suite, ils ont donc été écrits dans un fichier qui ne porte plus ce nom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>
            <numerusform>Impossible d’enregistrer les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: le fichier a été remplacé pendant l’écriture, %n fois de suite, ils ont donc été écrits dans un fichier qui ne porte plus ce nom. Le tableau les garde&#x202f;; une nouvelle tentative aura lieu à sa prochaine fermeture ou à la fin du jeu.</numerusform>
            <numerusform>Impossible d’enregistrer les meilleurs scores dans «&#x202f;%1&#x202f;»&#xa0;: le fichier a été remplacé pendant l’écriture, %n fois de suite, ils ont donc été écrits dans un fichier qui ne porte plus ce nom. Le tableau les garde&#x202f;; une nouvelle tentative aura lieu à sa prochaine fermeture ou à la fin du jeu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>XDG_RUNTIME_DIR, which holds its socket, is not set</source>
        <translation>XDG_RUNTIME_DIR, qui contient sa socket, n’est pas défini</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>le chemin de sa socket est trop long</translation>
    </message>
    <message>
        <source>no compositor listens at %1</source>
        <translation>aucun compositeur n’écoute sur %1</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the display &quot;%1&quot;; start the game from a desktop session.
</source>
        <translation>verorez&#xa0;: impossible de se connecter à l’affichage «&#x202f;%1&#x202f;»&#x202f;; lancez le jeu depuis une session de bureau.
</translation>
    </message>
    <message>
        <source>verorez: Qt could not start the platform &quot;%1&quot;; start the game from a desktop session, or name another platform with -platform.
</source>
        <translation>verorez&#xa0;: Qt n’a pas pu démarrer la plateforme «&#x202f;%1&#x202f;»&#x202f;; lancez le jeu depuis une session de bureau, ou indiquez une autre plateforme avec -platform.
</translation>
    </message>
    <message>
        <source>verorez: no display to open the game on (DISPLAY is not set); start it from a desktop session.
</source>
        <translation>verorez&#xa0;: aucun affichage où ouvrir le jeu (DISPLAY n’est pas défini)&#x202f;; lancez-le depuis une session de bureau.
</translation>
    </message>
    <message>
        <source>verorez: cannot connect to the Wayland display &quot;%1&quot; (%2), and no X display is set (DISPLAY); start the game from a desktop session.
</source>
        <translation>verorez&#xa0;: impossible de se connecter à l’affichage Wayland «&#x202f;%1&#x202f;» (%2), et aucun affichage X n’est défini (DISPLAY)&#x202f;; lancez le jeu depuis une session de bureau.
</translation>
    </message>
    <message>
        <source>verorez: %1; the high scores stay in the current directory.
</source>
        <translation>verorez&#xa0;: %1&#x202f;; les meilleurs scores restent dans le dossier courant.
</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>the sound cue %1 cannot be played (%2); it will beep</source>
        <translation>le son %1 ne peut pas être joué (%2)&#x202f;; un bip le remplacera</translation>
    </message>
    <message>
        <source>it is not a sound file the game can play</source>
        <translation>ce n’est pas un fichier son que le jeu sait jouer</translation>
    </message>
    <message>
        <source>the sound server took no copy of the sound cue %1 (%2); it will beep</source>
        <translation>le serveur de son n’a pas pris de copie du son %1 (%2)&#x202f;; un bip le remplacera</translation>
    </message>
    <message>
        <source>the sound module %1 is missing; the cues will beep</source>
        <translation>le module de son %1 est absent&#x202f;; des bips remplaceront les sons</translation>
    </message>
    <message>
        <source>the sound module %1 has no entry point %2 (is it another program&apos;s?); the cues will beep</source>
        <translation>le module de son %1 n’a pas de point d’entrée %2 (appartient-il à un autre programme&#x202f;?)&#x202f;; des bips remplaceront les sons</translation>
    </message>
    <message>
        <source>the sound module could not be loaded (the system has no thread to spare); the cues will beep</source>
        <translation>le module de son n’a pas pu être chargé (le système n’a plus de thread disponible)&#x202f;; des bips remplaceront les sons</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes of the %2 its headers describe</source>
        <translation>il est tronqué&#xa0;: il contient %1 des %2 octets que décrivent ses en-têtes</translation>
    </message>
    <message>
        <source>its headers are damaged</source>
        <translation>ses en-têtes sont endommagés</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n’a pas pu être lu</translation>
    </message>
    <message>
        <source>it is not a program library</source>
        <translation>ce n’est pas une bibliothèque de programme</translation>
    </message>
    <message>
        <source>it is built for another kind of computer</source>
        <translation>il est compilé pour un autre type d’ordinateur</translation>
    </message>
    <message>
        <source>it is not a shared library</source>
        <translation>ce n’est pas une bibliothèque partagée</translation>
    </message>
    <message>
        <source>the sound module %1 cannot be read (%2); the cues will beep</source>
        <translation>le module de son %1 ne peut pas être lu (%2)&#x202f;; des bips remplaceront les sons</translation>
    </message>
    <message>
        <source>the sound module %1 is damaged (%2); the cues will beep</source>
        <translation>le module de son %1 est endommagé (%2)&#x202f;; des bips remplaceront les sons</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (it was replaced while it was checked); the cues will beep</source>
        <translation>le module de son %1 n’a pas pu être chargé (il a été remplacé pendant sa vérification)&#x202f;; des bips remplaceront les sons</translation>
    </message>
    <message>
        <source>the sound module %1 could not be loaded (%2); the cues will beep</source>
        <translation>le module de son %1 n’a pas pu être chargé (%2)&#x202f;; des bips remplaceront les sons</translation>
    </message>
    <message>
        <source>the sound server closed the connection (%1); the cues will beep until it is back</source>
        <translation>le serveur de son a fermé la connexion (%1)&#x202f;; des bips remplaceront les sons jusqu’à son retour</translation>
    </message>
    <message>
        <source>no sound server to play the cues (%1); they will beep until one is there</source>
        <translation>aucun serveur de son pour jouer les sons (%1)&#x202f;; des bips les remplaceront jusqu’à ce qu’il y en ait un</translation>
    </message>
    <message>
        <source>the sound server is back; the cues sound again</source>
        <translation>le serveur de son est de retour&#x202f;; les sons sont de nouveau joués</translation>
    </message>
    <message>
        <source>the sound output %1 is suspended; the cues will beep until it is resumed</source>
        <translation>la sortie son %1 est suspendue&#x202f;; des bips remplaceront les sons jusqu’à sa reprise</translation>
    </message>
</context>
</TS>
