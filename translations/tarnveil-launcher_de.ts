<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TarnveilLauncher</name>
    <message>
        <location filename="../src/ui/window/BottomRow.cpp" line="+18"/>
        <source>Game Log</source>
        <translation>Spielprotokoll</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+24"/>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running…</source>
        <translation>Läuft…</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildLogView.cpp" line="+52"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+114"/>
        <location line="+5"/>
        <source>Build log</source>
        <translation>Buildprotokoll</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="-77"/>
        <source>Not built yet. Building takes a few minutes.</source>
        <translation>Noch nicht erstellt. Das Erstellen dauert einige Minuten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Needs rebuilding (the launcher or the game was updated).</source>
        <translation>Muss neu erstellt werden (der Launcher oder das Spiel wurde aktualisiert).</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/DesktopBuildReport.cpp" line="+45"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+90"/>
        <source>Build</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Build progress</source>
        <translation>Buildfortschritt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time since the build started</source>
        <translation>Zeit seit Beginn des Builds</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Rebuild</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The last build’s log, from %1</source>
        <translation>Das Protokoll des letzten Builds, vom %1</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/ApplicationIdentity.cpp" line="+16"/>
        <source>Tarnveil Zozezo</source>
        <translation>Tarnveil Zozezo</translation>
    </message>
    <message>
        <location filename="../src/ui/window/LauncherWindow.cpp" line="+68"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <comment>title of the box that shows the build</comment>
        <translation>Build</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Das Spiel wird in Ihren Steam-Bibliotheken gesucht…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not found. Install it with Steam, or choose it.</source>
        <translation>Nicht gefunden. Installieren Sie es mit Steam oder wählen Sie es aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This version of the game isn’t supported.</source>
        <translation>Diese Version des Spiels wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be read: %1</source>
        <translation>Das Spiel konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Supported version</source>
        <translation>Unterstützte Version</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Steam</source>
        <translation>Zu Steam hinzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopMac.cpp" line="+53"/>
        <source>Building needs Apple’s Command Line Tools.</source>
        <translation>Zum Erstellen werden die Befehlszeilen-Entwicklerwerkzeuge von Apple benötigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Apple Silicon recompilation · </source>
        <translation>Native Rekompilierung für Apple Silicon · </translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopLinux.cpp" line="+61"/>
        <source>Building needs a C compiler.</source>
        <translation>Zum Erstellen wird ein C-Compiler benötigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native recompilation · </source>
        <translation>Native Rekompilierung · </translation>
    </message>
    <message>
        <location filename="../src/ui/window/SettingsSection.cpp" line="+29"/>
        <source>Metal (recommended)</source>
        <translation>Metal (empfohlen)</translation>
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
        <translation>Bilinear</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Main display</source>
        <translation>Hauptbildschirm</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Upscaling</source>
        <translation>Hochskalierung</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Fill screens narrower than 16:9 (no letterbox)</source>
        <translation>Bildschirme schmaler als 16:9 ganz ausfüllen (ohne schwarze Balken)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn off vertical sync</source>
        <translation>Vertikale Synchronisation ausschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test profile (separate saves)</source>
        <translation>Testprofil (getrennte Spielstände)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolution, anti-aliasing and other game options are in the game’s own Settings menu.</source>
        <translation>Auflösung, Kantenglättung und weitere Spieloptionen finden Sie im Einstellungsmenü des Spiels selbst.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NAME=value …</source>
        <translation>NAME=Wert …</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Extra environment</source>
        <translation>Zusätzliche Umgebung</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/StatusLabel.cpp" line="+46"/>
        <source>%1: %2</source>
        <extracomment>A symbol&apos;s meaning, then the text beside it, read out together.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/window/StopBuildQuestion.cpp" line="+13"/>
        <source>A build is running.</source>
        <translation>Ein Build läuft gerade.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitting stops the build; the game is then not built. A running game is not affected.</source>
        <translation>Beim Beenden wird der Build abgebrochen; das Spiel ist dann nicht erstellt. Ein laufendes Spiel ist davon nicht betroffen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and Stop the Build</source>
        <translation>Beenden und Build abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the Window</source>
        <translation>Fenster offen lassen</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/Symbols.cpp" line="+169"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/window/ToolsWarning.cpp" line="+17"/>
        <source>Install…</source>
        <translation>Installieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The installer could not be started. Install a C compiler, such as gcc or clang, with your system’s package manager.</source>
        <translation>Das Installationsprogramm konnte nicht gestartet werden. Installieren Sie einen C-Compiler wie gcc oder clang mit der Paketverwaltung Ihres Systems.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installer could not be started. To install a C compiler, run this in a terminal:</source>
        <translation>Das Installationsprogramm konnte nicht gestartet werden. Um einen C-Compiler zu installieren, führen Sie dies in einem Terminal aus:</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+14"/>
        <source>Preparing</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy the sources: %1</source>
        <translation>Die Quelltexte konnten nicht kopiert werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The working copy %1 and the shipped sources %2 are the same folder or lie one inside the other; nothing was changed</source>
        <translation>Die Arbeitskopie %1 und die mitgelieferten Quelltexte %2 sind derselbe Ordner oder liegen ineinander; es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another build is running in %1; try again once it has ended</source>
        <translation>In %1 läuft bereits ein anderer Build; versuchen Sie es erneut, wenn er beendet ist</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another build is running in %1; try again once it has ended, or end process %2 (%3)</source>
        <translation>In %1 läuft bereits ein anderer Build; versuchen Sie es erneut, wenn er beendet ist, oder beenden Sie den Prozess %2 (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The game is running from %1; quit it, then build again</source>
        <translation>Das Spiel läuft aus %1; beenden Sie es und erstellen Sie dann erneut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game is running from %1; quit it (process %2: %3), then build again</source>
        <translation>Das Spiel läuft aus %1; beenden Sie es (Prozess %2: %3) und erstellen Sie dann erneut</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The build failed (see the build log)</source>
        <translation>Der Build ist fehlgeschlagen (siehe Buildprotokoll)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The build was stopped</source>
        <translation>Der Build wurde angehalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The build was stopped from outside the launcher (%1)</source>
        <translation>Der Build wurde von außerhalb des Launchers angehalten (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The process %1 that watched over the build was ended (%2); the build’s processes were asked to end</source>
        <translation>Der Prozess %1, der den Build überwachte, wurde beendet (%2); die Prozesse des Builds wurden zum Beenden aufgefordert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not record the build: %1</source>
        <translation>Der Build konnte nicht vermerkt werden: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+15"/>
        <source>The game quit unexpectedly (status %1). The log has details.</source>
        <translation>Das Spiel wurde unerwartet beendet (Status %1). Einzelheiten stehen im Protokoll.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The launcher no longer follows the game (process %1: %2); Play and Build return once it has ended</source>
        <translation>Der Launcher verfolgt das Spiel nicht mehr (Prozess %1: %2); „Spielen“ und „Erstellen“ sind wieder möglich, sobald es beendet ist</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The game (process %1) has ended; the launcher no longer followed it and cannot tell how</source>
        <translation>Das Spiel (Prozess %1) ist beendet; der Launcher hat es nicht mehr verfolgt und kann nicht sagen, wie</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+4"/>
        <source>Could not write the build log: %1</source>
        <translation>Das Buildprotokoll konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+6"/>
        <source>Could not write the game log: %1</source>
        <translation>Das Spielprotokoll konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+16"/>
        <source>Could not save the settings: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game is still being checked</source>
        <translation>Das Spiel wird noch geprüft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game was not found</source>
        <translation>Das Spiel wurde nicht gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy of the game is not supported</source>
        <translation>Diese Kopie des Spiels wird nicht unterstützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game could not be read</source>
        <translation>Das Spiel konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Building needs a C compiler</source>
        <translation>Zum Erstellen wird ein C-Compiler benötigt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A build is running</source>
        <translation>Ein Build läuft</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+9"/>
        <source>The game is running</source>
        <translation>Das Spiel läuft</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game is not built yet</source>
        <translation>Das Spiel ist noch nicht erstellt</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+3"/>
        <source>There is no game log yet; the game writes one when it runs</source>
        <translation>Es gibt noch kein Spielprotokoll; das Spiel schreibt eines, wenn es läuft</translation>
    </message>
    <message>
        <location filename="../src/ui/window/SteamShortcutText.cpp" line="+31"/>
        <source>Added to Steam only for accounts %1. Not for %2: %3 could not be written (%4).</source>
        <translation>Nur für die Konten %1 zu Steam hinzugefügt. Nicht für %2: %3 konnte nicht geschrieben werden (%4).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Steam is running (process %1, %2). Quit Steam, then try again.</source>
        <translation>Steam läuft (Prozess %1, %2). Beenden Sie Steam und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steam is running (process %1, named in %2). Quit Steam, then try again.</source>
        <translation>Steam läuft (Prozess %1, genannt in %2). Beenden Sie Steam und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read (%2), so it was left as it is.</source>
        <translation>%1 kann nicht gelesen werden (%2) und wurde daher nicht verändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a list of shortcuts Steam can read (%2), so it was left as it is.</source>
        <translation>%1 ist keine Liste von Verknüpfungen, die Steam lesen kann (%2), und wurde daher nicht verändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to %2, which does not exist, so it was left as it is.</source>
        <translation>%1 ist ein symbolischer Link auf das nicht vorhandene Ziel %2 und wurde daher nicht verändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is read-only (%2), so it was left as it is.</source>
        <translation>%1 ist schreibgeschützt (%2) und wurde daher nicht verändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Steam account in %1. Start Steam, sign in, quit Steam, then try again.</source>
        <translation>Kein Steam-Konto in %1. Starten Sie Steam, melden Sie sich an, beenden Sie Steam und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flathub’s Steam may not start programs outside its sandbox. Allow it in a terminal, then try again: %1</source>
        <translation>Das Steam von Flathub darf keine Programme außerhalb seiner Sandbox starten. Erlauben Sie es in einem Terminal und versuchen Sie es dann erneut: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Snap Store’s Steam cannot start programs outside its sandbox. To play from Steam, use Steam from your distribution or from Flathub.</source>
        <translation>Das Steam aus dem Snap Store kann keine Programme außerhalb seiner Sandbox starten. Um aus Steam zu spielen, verwenden Sie Steam aus Ihrer Distribution oder von Flathub.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Steam shortcut cannot start a program whose path holds a double quote, a backslash, a dollar sign or a backtick: %1</source>
        <translation>Eine Steam-Verknüpfung kann kein Programm starten, dessen Pfad ein doppeltes Anführungszeichen, einen Backslash, ein Dollarzeichen oder einen Backtick enthält: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Added to Steam (accounts: %1). Steam shows the game after its next start.</source>
        <translation>Zu Steam hinzugefügt (Konten: %1). Steam zeigt das Spiel nach seinem nächsten Start.</translation>
    </message>
    <message>
        <location filename="../src/game/GameMessages.h" line="+13"/>
        <source>Choose “Tarnveil Remastered.app” from your Steam library</source>
        <translation>Wählen Sie „Tarnveil Remastered.app“ aus Ihrer Steam-Bibliothek</translation>
    </message>
</context>
</TS>
