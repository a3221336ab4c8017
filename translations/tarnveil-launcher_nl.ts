<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>TarnveilLauncher</name>
    <message>
        <location filename="../src/ui/window/BottomRow.cpp" line="+18"/>
        <source>Game Log</source>
        <translation>Spellogboek</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+24"/>
        <source>Play</source>
        <translation>Spelen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running…</source>
        <translation>Actief…</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildLogView.cpp" line="+52"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+114"/>
        <location line="+5"/>
        <source>Build log</source>
        <translation>Buildlogboek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="-77"/>
        <source>Not built yet. Building takes a few minutes.</source>
        <translation>Nog niet gebouwd. Het bouwen duurt enkele minuten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Needs rebuilding (the launcher or the game was updated).</source>
        <translation>Moet opnieuw worden gebouwd (de launcher of het spel is bijgewerkt).</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/DesktopBuildReport.cpp" line="+45"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+90"/>
        <source>Build</source>
        <translation>Bouwen</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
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
        <translation>Voortgang van de build</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time since the build started</source>
        <translation>Tijd sinds het begin van de build</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Rebuild</source>
        <translation>Opnieuw bouwen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The last build’s log, from %1</source>
        <translation>Het logboek van de laatste build, van %1</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/ApplicationIdentity.cpp" line="+16"/>
        <source>Tarnveil Zozezo</source>
        <translation>Tarnveil Zozezo</translation>
    </message>
    <message>
        <location filename="../src/ui/window/LauncherWindow.cpp" line="+68"/>
        <source>Game</source>
        <translation>Spel</translation>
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
        <translation>Instellingen</translation>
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
        <translation>Het spel wordt gezocht in je Steam-bibliotheken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not found. Install it with Steam, or choose it.</source>
        <translation>Niet gevonden. Installeer het met Steam, of kies het.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This version of the game isn’t supported.</source>
        <translation>Deze versie van het spel wordt niet ondersteund.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be read: %1</source>
        <translation>Het spel kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Supported version</source>
        <translation>Ondersteunde versie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Steam</source>
        <translation>Aan Steam toevoegen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopMac.cpp" line="+53"/>
        <source>Building needs Apple’s Command Line Tools.</source>
        <translation>Voor het bouwen zijn de opdrachtregelprogramma’s van Apple nodig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Apple Silicon recompilation · </source>
        <translation>Native hercompilatie voor Apple Silicon · </translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopLinux.cpp" line="+61"/>
        <source>Building needs a C compiler.</source>
        <translation>Voor het bouwen is een C-compiler nodig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native recompilation · </source>
        <translation>Native hercompilatie · </translation>
    </message>
    <message>
        <location filename="../src/ui/window/SettingsSection.cpp" line="+29"/>
        <source>Metal (recommended)</source>
        <translation>Metal (aanbevolen)</translation>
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
        <translation>Bilineair</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Main display</source>
        <translation>Hoofdscherm</translation>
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
        <translation>Scherm</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Upscaling</source>
        <translation>Opschaling</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Fill screens narrower than 16:9 (no letterbox)</source>
        <translation>Schermen smaller dan 16:9 vullen (geen zwarte balken)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn off vertical sync</source>
        <translation>Verticale synchronisatie uitschakelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test profile (separate saves)</source>
        <translation>Testprofiel (aparte opgeslagen spellen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolution, anti-aliasing and other game options are in the game’s own Settings menu.</source>
        <translation>Resolutie, anti-aliasing en andere spelopties staan in het eigen instellingenmenu van het spel.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NAME=value …</source>
        <translation>NAAM=waarde …</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Extra environment</source>
        <translation>Extra omgeving</translation>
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
        <translation>Er wordt een build uitgevoerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitting stops the build; the game is then not built. A running game is not affected.</source>
        <translation>Bij afsluiten stopt de build; het spel is dan niet gebouwd. Een spel dat draait, merkt er niets van.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and Stop the Build</source>
        <translation>Afsluiten en build stoppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the Window</source>
        <translation>Venster openhouden</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/Symbols.cpp" line="+169"/>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/window/ToolsWarning.cpp" line="+17"/>
        <source>Install…</source>
        <translation>Installeren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The installer could not be started. Install a C compiler, such as gcc or clang, with your system’s package manager.</source>
        <translation>Het installatieprogramma kon niet worden gestart. Installeer een C-compiler, zoals gcc of clang, met het pakketbeheer van je systeem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installer could not be started. To install a C compiler, run this in a terminal:</source>
        <translation>Het installatieprogramma kon niet worden gestart. Voer dit uit in een terminal om een C-compiler te installeren:</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+14"/>
        <source>Preparing</source>
        <translation>Voorbereiden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy the sources: %1</source>
        <translation>De broncode kon niet worden gekopieerd: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The working copy %1 and the shipped sources %2 are the same folder or lie one inside the other; nothing was changed</source>
        <translation>De werkkopie %1 en de meegeleverde broncode %2 zijn dezelfde map of liggen in elkaar; er is niets gewijzigd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another build is running in %1; try again once it has ended</source>
        <translation>Er loopt al een andere build in %1; probeer het opnieuw als die klaar is</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another build is running in %1; try again once it has ended, or end process %2 (%3)</source>
        <translation>Er loopt al een andere build in %1; probeer het opnieuw als die klaar is, of beëindig proces %2 (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The game is running from %1; quit it, then build again</source>
        <translation>Het spel draait vanuit %1; sluit het af en bouw dan opnieuw</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game is running from %1; quit it (process %2: %3), then build again</source>
        <translation>Het spel draait vanuit %1; sluit het af (proces %2: %3) en bouw dan opnieuw</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The build failed (see the build log)</source>
        <translation>De build is mislukt (zie het buildlogboek)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The build was stopped</source>
        <translation>De build is gestopt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The build was stopped from outside the launcher (%1)</source>
        <translation>De build is van buiten de launcher gestopt (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The process %1 that watched over the build was ended (%2); the build’s processes were asked to end</source>
        <translation>Het proces %1 dat de build bewaakte is beëindigd (%2); de processen van de build is gevraagd te stoppen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not record the build: %1</source>
        <translation>De build kon niet worden vastgelegd: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+15"/>
        <source>The game quit unexpectedly (status %1). The log has details.</source>
        <translation>Het spel is onverwacht gestopt (status %1). Het logboek bevat de details.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The launcher no longer follows the game (process %1: %2); Play and Build return once it has ended</source>
        <translation>De launcher volgt het spel niet meer (proces %1: %2); Spelen en Bouwen komen terug zodra het is afgelopen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The game (process %1) has ended; the launcher no longer followed it and cannot tell how</source>
        <translation>Het spel (proces %1) is afgelopen; de launcher volgde het niet meer en kan niet zeggen hoe</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+4"/>
        <source>Could not write the build log: %1</source>
        <translation>Het buildlogboek kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+6"/>
        <source>Could not write the game log: %1</source>
        <translation>Het spellogboek kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+16"/>
        <source>Could not save the settings: %1</source>
        <translation>De instellingen konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game is still being checked</source>
        <translation>Het spel wordt nog gecontroleerd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game was not found</source>
        <translation>Het spel is niet gevonden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy of the game is not supported</source>
        <translation>Deze kopie van het spel wordt niet ondersteund</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game could not be read</source>
        <translation>Het spel kon niet worden gelezen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Building needs a C compiler</source>
        <translation>Voor het bouwen is een C-compiler nodig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A build is running</source>
        <translation>Er loopt een build</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+9"/>
        <source>The game is running</source>
        <translation>Het spel draait</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game is not built yet</source>
        <translation>Het spel is nog niet gebouwd</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+3"/>
        <source>There is no game log yet; the game writes one when it runs</source>
        <translation>Er is nog geen spellogboek; het spel schrijft er een wanneer het draait</translation>
    </message>
    <message>
        <location filename="../src/ui/window/SteamShortcutText.cpp" line="+31"/>
        <source>Added to Steam only for accounts %1. Not for %2: %3 could not be written (%4).</source>
        <translation>Alleen voor de accounts %1 aan Steam toegevoegd. Niet voor %2: %3 kon niet worden geschreven (%4).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Steam is running (process %1, %2). Quit Steam, then try again.</source>
        <translation>Steam draait (proces %1, %2). Sluit Steam af en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steam is running (process %1, named in %2). Quit Steam, then try again.</source>
        <translation>Steam draait (proces %1, genoemd in %2). Sluit Steam af en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read (%2), so it was left as it is.</source>
        <translation>%1 kan niet worden gelezen (%2) en is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a list of shortcuts Steam can read (%2), so it was left as it is.</source>
        <translation>%1 is geen lijst met snelkoppelingen die Steam kan lezen (%2) en is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to %2, which does not exist, so it was left as it is.</source>
        <translation>%1 is een symbolische link naar %2, dat niet bestaat, en is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is read-only (%2), so it was left as it is.</source>
        <translation>%1 is alleen-lezen (%2) en is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written (%2).</source>
        <translation>%1 kon niet worden geschreven (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Steam account in %1. Start Steam, sign in, quit Steam, then try again.</source>
        <translation>Geen Steam-account in %1. Start Steam, meld je aan, sluit Steam af en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flathub’s Steam may not start programs outside its sandbox. Allow it in a terminal, then try again: %1</source>
        <translation>De Steam van Flathub mag geen programma’s buiten zijn sandbox starten. Sta het toe in een terminal en probeer het dan opnieuw: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Snap Store’s Steam cannot start programs outside its sandbox. To play from Steam, use Steam from your distribution or from Flathub.</source>
        <translation>De Steam uit de Snap Store kan geen programma’s buiten zijn sandbox starten. Gebruik de Steam van je distributie of van Flathub om vanuit Steam te spelen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Steam shortcut cannot start a program whose path holds a double quote, a backslash, a dollar sign or a backtick: %1</source>
        <translation>Een Steam-snelkoppeling kan geen programma starten waarvan het pad een dubbel aanhalingsteken, een backslash, een dollarteken of een backtick bevat: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Added to Steam (accounts: %1). Steam shows the game after its next start.</source>
        <translation>Aan Steam toegevoegd (accounts: %1). Steam toont het spel nadat het opnieuw is gestart.</translation>
    </message>
    <message>
        <location filename="../src/game/GameMessages.h" line="+13"/>
        <source>Choose “Tarnveil Remastered.app” from your Steam library</source>
        <translation>Kies “Tarnveil Remastered.app” uit je Steam-bibliotheek</translation>
    </message>
</context>
</TS>
