<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TarnveilLauncher</name>
    <message>
        <location filename="../src/ui/window/BottomRow.cpp" line="+18"/>
        <source>Game Log</source>
        <translation>Journal du jeu</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+24"/>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildLogView.cpp" line="+52"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+114"/>
        <location line="+5"/>
        <source>Build log</source>
        <translation>Journal de compilation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="-77"/>
        <source>Not built yet. Building takes a few minutes.</source>
        <translation>Pas encore compilé. La compilation prend quelques minutes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Needs rebuilding (the launcher or the game was updated).</source>
        <translation>À recompiler (le lanceur ou le jeu a été mis à jour).</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/DesktopBuildReport.cpp" line="+45"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+90"/>
        <source>Build</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Build progress</source>
        <translation>Progression de la compilation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time since the build started</source>
        <translation>Temps écoulé depuis le début de la compilation</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Rebuild</source>
        <translation>Recompiler</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The last build’s log, from %1</source>
        <translation>Le journal de la dernière compilation, du %1</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/ApplicationIdentity.cpp" line="+16"/>
        <source>Tarnveil Zozezo</source>
        <translation>Tarnveil Zozezo</translation>
    </message>
    <message>
        <location filename="../src/ui/window/LauncherWindow.cpp" line="+68"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <comment>title of the box that shows the build</comment>
        <translation>Compilation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/DesktopBuildReport.cpp" line="-10"/>
        <location filename="../src/ui/window/Header.cpp" line="+13"/>
        <source>Tarnveil Remastered</source>
        <translation>Tarnveil Remastered</translation>
    </message>
    <message>
        <location filename="../src/ui/window/GameSection.cpp" line="+26"/>
        <source>Looking for the game in your Steam libraries…</source>
        <translation>Recherche du jeu dans vos bibliothèques Steam…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not found. Install it with Steam, or choose it.</source>
        <translation>Introuvable. Installez-le avec Steam ou choisissez-le.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This version of the game isn’t supported.</source>
        <translation>Cette version du jeu n’est pas prise en charge.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be read: %1</source>
        <translation>Le jeu n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Supported version</source>
        <translation>Version prise en charge</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Steam</source>
        <translation>Ajouter à Steam</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopMac.cpp" line="+53"/>
        <source>Building needs Apple’s Command Line Tools.</source>
        <translation>La compilation nécessite les outils de développement en ligne de commande d’Apple.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Apple Silicon recompilation · </source>
        <translation>Recompilation native pour Apple Silicon · </translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopLinux.cpp" line="+61"/>
        <source>Building needs a C compiler.</source>
        <translation>La compilation nécessite un compilateur&#xa0;C.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native recompilation · </source>
        <translation>Recompilation native · </translation>
    </message>
    <message>
        <location filename="../src/ui/window/SettingsSection.cpp" line="+29"/>
        <source>Metal (recommended)</source>
        <translation>Metal (recommandé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MetalFX</source>
        <translation>MetalFX</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Main display</source>
        <translation>Écran principal</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>Renderer</source>
        <translation>Moteur de rendu</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Upscaling</source>
        <translation>Mise à l’échelle</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Fill screens narrower than 16:9 (no letterbox)</source>
        <translation>Remplir les écrans plus étroits que 16:9 (sans bandes noires)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn off vertical sync</source>
        <translation>Désactiver la synchronisation verticale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test profile (separate saves)</source>
        <translation>Profil de test (sauvegardes séparées)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolution, anti-aliasing and other game options are in the game’s own Settings menu.</source>
        <translation>La résolution, l’anticrénelage et les autres options du jeu se règlent dans le menu des paramètres du jeu lui-même.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NAME=value …</source>
        <translation>NOM=valeur …</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Extra environment</source>
        <translation>Environnement supplémentaire</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/StatusLabel.cpp" line="+46"/>
        <source>%1: %2</source>
        <extracomment>A symbol&apos;s meaning, then the text beside it, read out together.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/window/StopBuildQuestion.cpp" line="+13"/>
        <source>A build is running.</source>
        <translation>Une compilation est en cours.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitting stops the build; the game is then not built. A running game is not affected.</source>
        <translation>Quitter arrête la compilation&#x202f;; le jeu n’est alors pas compilé. Un jeu en cours d’exécution n’est pas affecté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and Stop the Build</source>
        <translation>Quitter et arrêter la compilation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the Window</source>
        <translation>Garder la fenêtre</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/Symbols.cpp" line="+169"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/window/ToolsWarning.cpp" line="+17"/>
        <source>Install…</source>
        <translation>Installer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The installer could not be started. Install a C compiler, such as gcc or clang, with your system’s package manager.</source>
        <translation>Impossible de lancer le programme d’installation. Installez un compilateur&#xa0;C, comme gcc ou clang, avec le gestionnaire de paquets de votre système.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installer could not be started. To install a C compiler, run this in a terminal:</source>
        <translation>Impossible de lancer le programme d’installation. Pour installer un compilateur&#xa0;C, exécutez ceci dans un terminal&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+14"/>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy the sources: %1</source>
        <translation>Les sources n’ont pas pu être copiées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The working copy %1 and the shipped sources %2 are the same folder or lie one inside the other; nothing was changed</source>
        <translation>La copie de travail %1 et les sources fournies %2 sont le même dossier ou l’un se trouve dans l’autre&#x202f;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another build is running in %1; try again once it has ended</source>
        <translation>Une autre compilation est en cours dans %1&#x202f;; réessayez une fois qu’elle sera terminée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another build is running in %1; try again once it has ended, or end process %2 (%3)</source>
        <translation>Une autre compilation est en cours dans %1&#x202f;; réessayez une fois qu’elle sera terminée, ou arrêtez le processus %2 (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The game is running from %1; quit it, then build again</source>
        <translation>Le jeu est en cours d’exécution depuis %1&#x202f;; quittez-le, puis relancez la compilation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game is running from %1; quit it (process %2: %3), then build again</source>
        <translation>Le jeu est en cours d’exécution depuis %1&#x202f;; quittez-le (processus %2&#xa0;: %3), puis relancez la compilation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The build failed (see the build log)</source>
        <translation>La compilation a échoué (voir le journal de compilation)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The build was stopped</source>
        <translation>La compilation a été arrêtée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The build was stopped from outside the launcher (%1)</source>
        <translation>La compilation a été arrêtée depuis l’extérieur du lanceur (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The process %1 that watched over the build was ended (%2); the build’s processes were asked to end</source>
        <translation>Le processus %1 qui surveillait la compilation a été arrêté (%2)&#x202f;; les processus de la compilation ont été priés de s’arrêter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not record the build: %1</source>
        <translation>La compilation n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+15"/>
        <source>The game quit unexpectedly (status %1). The log has details.</source>
        <translation>Le jeu s’est arrêté de manière inattendue (état %1). Le journal contient les détails.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The launcher no longer follows the game (process %1: %2); Play and Build return once it has ended</source>
        <translation>Le lanceur ne suit plus le jeu (processus %1&#x202f;: %2)&#x202f;; «&#x202f;Jouer&#x202f;» et «&#x202f;Compiler&#x202f;» reviennent une fois qu’il est terminé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The game (process %1) has ended; the launcher no longer followed it and cannot tell how</source>
        <translation>Le jeu (processus %1) est terminé&#x202f;; le lanceur ne le suivait plus et ne peut pas dire comment</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+4"/>
        <source>Could not write the build log: %1</source>
        <translation>Le journal de compilation n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+6"/>
        <source>Could not write the game log: %1</source>
        <translation>Le journal du jeu n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+16"/>
        <source>Could not save the settings: %1</source>
        <translation>Les paramètres n’ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game is still being checked</source>
        <translation>Le jeu est encore en cours de vérification</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game was not found</source>
        <translation>Le jeu est introuvable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy of the game is not supported</source>
        <translation>Cette copie du jeu n’est pas prise en charge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game could not be read</source>
        <translation>Le jeu n’a pas pu être lu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Building needs a C compiler</source>
        <translation>La compilation nécessite un compilateur&#xa0;C</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A build is running</source>
        <translation>Une compilation est en cours</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+9"/>
        <source>The game is running</source>
        <translation>Le jeu est en cours d’exécution</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game is not built yet</source>
        <translation>Le jeu n’est pas encore compilé</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+3"/>
        <source>There is no game log yet; the game writes one when it runs</source>
        <translation>Il n’y a pas encore de journal du jeu&#x202f;; le jeu en écrit un quand il s’exécute</translation>
    </message>
    <message>
        <location filename="../src/ui/window/SteamShortcutText.cpp" line="+31"/>
        <source>Added to Steam only for accounts %1. Not for %2: %3 could not be written (%4).</source>
        <translation>Ajouté à Steam uniquement pour les comptes %1. Pas pour %2&#xa0;: %3 n’a pas pu être écrit (%4).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Steam is running (process %1, %2). Quit Steam, then try again.</source>
        <translation>Steam est en cours d’exécution (processus %1, %2). Quittez Steam, puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steam is running (process %1, named in %2). Quit Steam, then try again.</source>
        <translation>Steam est en cours d’exécution (processus %1, indiqué dans %2). Quittez Steam, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read (%2), so it was left as it is.</source>
        <translation>%1 ne peut pas être lu (%2), il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a list of shortcuts Steam can read (%2), so it was left as it is.</source>
        <translation>%1 n’est pas une liste de raccourcis que Steam peut lire (%2), il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to %2, which does not exist, so it was left as it is.</source>
        <translation>%1 est un lien symbolique vers %2, qui n’existe pas, il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is read-only (%2), so it was left as it is.</source>
        <translation>%1 est en lecture seule (%2), il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written (%2).</source>
        <translation>%1 n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Steam account in %1. Start Steam, sign in, quit Steam, then try again.</source>
        <translation>Aucun compte Steam dans %1. Lancez Steam, connectez-vous, quittez Steam, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flathub’s Steam may not start programs outside its sandbox. Allow it in a terminal, then try again: %1</source>
        <translation>Le Steam de Flathub n’a pas le droit de lancer des programmes hors de son bac à sable. Autorisez-le dans un terminal, puis réessayez&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Snap Store’s Steam cannot start programs outside its sandbox. To play from Steam, use Steam from your distribution or from Flathub.</source>
        <translation>Le Steam du Snap Store ne peut pas lancer de programmes hors de son bac à sable. Pour jouer depuis Steam, utilisez le Steam de votre distribution ou celui de Flathub.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Steam shortcut cannot start a program whose path holds a double quote, a backslash, a dollar sign or a backtick: %1</source>
        <translation>Un raccourci Steam ne peut pas lancer un programme dont le chemin contient un guillemet droit, une barre oblique inverse, un signe dollar ou un accent grave&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Added to Steam (accounts: %1). Steam shows the game after its next start.</source>
        <translation>Ajouté à Steam (comptes&#xa0;: %1). Steam affiche le jeu après son prochain démarrage.</translation>
    </message>
    <message>
        <location filename="../src/game/GameMessages.h" line="+13"/>
        <source>Choose “Tarnveil Remastered.app” from your Steam library</source>
        <translation>Choisissez «&#x202f;Tarnveil Remastered.app&#x202f;» dans votre bibliothèque Steam</translation>
    </message>
</context>
</TS>
