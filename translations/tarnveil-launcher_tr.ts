<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>TarnveilLauncher</name>
    <message>
        <location filename="../src/ui/window/BottomRow.cpp" line="+18"/>
        <source>Game Log</source>
        <translation>Oyun günlüğü</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+24"/>
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running…</source>
        <translation>Çalışıyor…</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildLogView.cpp" line="+52"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+114"/>
        <location line="+5"/>
        <source>Build log</source>
        <translation>Derleme günlüğü</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(empty)</source>
        <translation>(boş)</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="-77"/>
        <source>Not built yet. Building takes a few minutes.</source>
        <translation>Henüz derlenmedi. Derleme birkaç dakika sürer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Needs rebuilding (the launcher or the game was updated).</source>
        <translation>Yeniden derlenmesi gerekiyor (başlatıcı veya oyun güncellendi).</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/DesktopBuildReport.cpp" line="+45"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+90"/>
        <source>Build</source>
        <translation>Derle</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Build progress</source>
        <translation>Derleme ilerlemesi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time since the build started</source>
        <translation>Derleme başladığından beri geçen süre</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Rebuild</source>
        <translation>Yeniden derle</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The last build’s log, from %1</source>
        <translation>Son derlemenin günlüğü (%1)</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/ApplicationIdentity.cpp" line="+16"/>
        <source>Tarnveil Zozezo</source>
        <translation>Tarnveil Zozezo</translation>
    </message>
    <message>
        <location filename="../src/ui/window/LauncherWindow.cpp" line="+68"/>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <comment>title of the box that shows the build</comment>
        <translation>Derleme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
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
        <translation>Oyun Steam kitaplıklarınızda aranıyor…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not found. Install it with Steam, or choose it.</source>
        <translation>Bulunamadı. Steam ile yükleyin ya da kendiniz seçin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This version of the game isn’t supported.</source>
        <translation>Oyunun bu sürümü desteklenmiyor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be read: %1</source>
        <translation>Oyun okunamadı: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Supported version</source>
        <translation>Desteklenen sürüm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Steam</source>
        <translation>Steam’e ekle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy</source>
        <translation>Meşgul</translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopMac.cpp" line="+53"/>
        <source>Building needs Apple’s Command Line Tools.</source>
        <translation>Derleme için Apple’ın Komut Satırı Araçları gerekir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Apple Silicon recompilation · </source>
        <translation>Apple Silicon için yerel yeniden derleme · </translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopLinux.cpp" line="+61"/>
        <source>Building needs a C compiler.</source>
        <translation>Derleme için bir C&#xa0;derleyicisi gerekir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native recompilation · </source>
        <translation>Yerel yeniden derleme · </translation>
    </message>
    <message>
        <location filename="../src/ui/window/SettingsSection.cpp" line="+29"/>
        <source>Metal (recommended)</source>
        <translation>Metal (önerilir)</translation>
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
        <translation>Çift doğrusal</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Main display</source>
        <translation>Ana ekran</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>Renderer</source>
        <translation>Oluşturucu</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Upscaling</source>
        <translation>Ölçek büyütme</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Fill screens narrower than 16:9 (no letterbox)</source>
        <translation>16:9’dan dar ekranları doldur (siyah bant olmadan)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn off vertical sync</source>
        <translation>Dikey eşitlemeyi kapat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test profile (separate saves)</source>
        <translation>Test profili (ayrı kayıtlar)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolution, anti-aliasing and other game options are in the game’s own Settings menu.</source>
        <translation>Çözünürlük, kenar yumuşatma ve diğer oyun seçenekleri oyunun kendi Ayarlar menüsündedir.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NAME=value …</source>
        <translation>AD=değer …</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Extra environment</source>
        <translation>Ek ortam değişkenleri</translation>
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
        <translation>Bir derleme sürüyor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitting stops the build; the game is then not built. A running game is not affected.</source>
        <translation>Çıkarsanız derleme durur ve oyun derlenmemiş kalır. Çalışan bir oyun bundan etkilenmez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and Stop the Build</source>
        <translation>Çık ve derlemeyi durdur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the Window</source>
        <translation>Pencereyi açık tut</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/Symbols.cpp" line="+169"/>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location filename="../src/ui/window/ToolsWarning.cpp" line="+17"/>
        <source>Install…</source>
        <translation>Yükle…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Again</source>
        <translation>Yeniden denetle</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The installer could not be started. Install a C compiler, such as gcc or clang, with your system’s package manager.</source>
        <translation>Yükleyici başlatılamadı. gcc veya clang gibi bir C&#xa0;derleyicisini sisteminizin paket yöneticisiyle yükleyin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installer could not be started. To install a C compiler, run this in a terminal:</source>
        <translation>Yükleyici başlatılamadı. Bir C&#xa0;derleyicisi yüklemek için bir uçbirimde şunu çalıştırın:</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+14"/>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy the sources: %1</source>
        <translation>Kaynaklar kopyalanamadı: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The working copy %1 and the shipped sources %2 are the same folder or lie one inside the other; nothing was changed</source>
        <translation>Çalışma kopyası %1 ile birlikte gelen kaynaklar %2 aynı klasör ya da biri diğerinin içinde; hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another build is running in %1; try again once it has ended</source>
        <translation>%1 içinde başka bir derleme sürüyor; bittiğinde yeniden deneyin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another build is running in %1; try again once it has ended, or end process %2 (%3)</source>
        <translation>%1 içinde başka bir derleme sürüyor; bittiğinde yeniden deneyin ya da %2 numaralı işlemi (%3) sonlandırın</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The game is running from %1; quit it, then build again</source>
        <translation>Oyun %1 konumundan çalışıyor; oyundan çıkın, ardından yeniden derleyin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game is running from %1; quit it (process %2: %3), then build again</source>
        <translation>Oyun %1 konumundan çalışıyor; oyundan çıkın (işlem %2: %3), ardından yeniden derleyin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The build failed (see the build log)</source>
        <translation>Derleme başarısız oldu (derleme günlüğüne bakın)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The build was stopped</source>
        <translation>Derleme durduruldu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The build was stopped from outside the launcher (%1)</source>
        <translation>Derleme başlatıcının dışından durduruldu (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The process %1 that watched over the build was ended (%2); the build’s processes were asked to end</source>
        <translation>Derlemeyi gözeten %1 işlemi sonlandırıldı (%2); derlemenin işlemlerinden sonlanmaları istendi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not record the build: %1</source>
        <translation>Derleme kaydedilemedi: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+15"/>
        <source>The game quit unexpectedly (status %1). The log has details.</source>
        <translation>Oyun beklenmedik biçimde kapandı (durum %1). Ayrıntılar günlükte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The launcher no longer follows the game (process %1: %2); Play and Build return once it has ended</source>
        <translation>Başlatıcı artık oyunu izlemiyor (işlem %1: %2); Oyna ve Derle, oyun sona erince geri gelir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The game (process %1) has ended; the launcher no longer followed it and cannot tell how</source>
        <translation>Oyun (işlem %1) sona erdi; başlatıcı artık onu izlemiyordu ve nasıl sona erdiğini söyleyemez</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+4"/>
        <source>Could not write the build log: %1</source>
        <translation>Derleme günlüğü yazılamadı: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+6"/>
        <source>Could not write the game log: %1</source>
        <translation>Oyun günlüğü yazılamadı: %1</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+16"/>
        <source>Could not save the settings: %1</source>
        <translation>Ayarlar kaydedilemedi: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game is still being checked</source>
        <translation>Oyun hâlâ denetleniyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game was not found</source>
        <translation>Oyun bulunamadı</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy of the game is not supported</source>
        <translation>Oyunun bu kopyası desteklenmiyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game could not be read</source>
        <translation>Oyun okunamadı</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Building needs a C compiler</source>
        <translation>Derleme için bir C&#xa0;derleyicisi gerekir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A build is running</source>
        <translation>Bir derleme sürüyor</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+9"/>
        <source>The game is running</source>
        <translation>Oyun çalışıyor</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game is not built yet</source>
        <translation>Oyun henüz derlenmedi</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+3"/>
        <source>There is no game log yet; the game writes one when it runs</source>
        <translation>Henüz oyun günlüğü yok; oyun çalıştığında bir günlük yazar</translation>
    </message>
    <message>
        <location filename="../src/ui/window/SteamShortcutText.cpp" line="+31"/>
        <source>Added to Steam only for accounts %1. Not for %2: %3 could not be written (%4).</source>
        <translation>Yalnızca %1 hesaplarında Steam’e eklendi. %2 için eklenmedi: %3 yazılamadı (%4).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Steam is running (process %1, %2). Quit Steam, then try again.</source>
        <translation>Steam çalışıyor (işlem %1, %2). Steam’den çıkın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steam is running (process %1, named in %2). Quit Steam, then try again.</source>
        <translation>Steam çalışıyor (işlem %1, %2 içinde belirtilmiş). Steam’den çıkın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read (%2), so it was left as it is.</source>
        <translation>%1 okunamıyor (%2), bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a list of shortcuts Steam can read (%2), so it was left as it is.</source>
        <translation>%1, Steam’in okuyabileceği bir kısayol listesi değil (%2), bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to %2, which does not exist, so it was left as it is.</source>
        <translation>%1, var olmayan %2 dosyasını gösteren bir sembolik bağlantı, bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is read-only (%2), so it was left as it is.</source>
        <translation>%1 salt okunur (%2), bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written (%2).</source>
        <translation>%1 yazılamadı (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Steam account in %1. Start Steam, sign in, quit Steam, then try again.</source>
        <translation>%1 içinde Steam hesabı yok. Steam’i başlatın, oturum açın, Steam’den çıkın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flathub’s Steam may not start programs outside its sandbox. Allow it in a terminal, then try again: %1</source>
        <translation>Flathub’daki Steam, korumalı alanının dışındaki programları başlatamaz. Bir terminalde izin verin, ardından yeniden deneyin: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Snap Store’s Steam cannot start programs outside its sandbox. To play from Steam, use Steam from your distribution or from Flathub.</source>
        <translation>Snap Store’daki Steam, korumalı alanının dışındaki programları başlatamaz. Steam’den oynamak için dağıtımınızın veya Flathub’ın Steam’ini kullanın.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Steam shortcut cannot start a program whose path holds a double quote, a backslash, a dollar sign or a backtick: %1</source>
        <translation>Bir Steam kısayolu, yolunda çift tırnak, ters eğik çizgi, dolar işareti veya ters tırnak bulunan bir programı başlatamaz: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Added to Steam (accounts: %1). Steam shows the game after its next start.</source>
        <translation>Steam’e eklendi (hesaplar: %1). Steam, oyunu bir sonraki açılışında gösterir.</translation>
    </message>
    <message>
        <location filename="../src/game/GameMessages.h" line="+13"/>
        <source>Choose “Tarnveil Remastered.app” from your Steam library</source>
        <translation>Steam kitaplığınızdan “Tarnveil Remastered.app” öğesini seçin</translation>
    </message>
</context>
</TS>
