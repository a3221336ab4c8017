<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>TarnveilLauncher</name>
    <message>
        <location filename="../src/ui/window/BottomRow.cpp" line="+18"/>
        <source>Game Log</source>
        <translation>游戏日志</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+24"/>
        <source>Play</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running…</source>
        <translation>运行中…</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildLogView.cpp" line="+52"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+114"/>
        <location line="+5"/>
        <source>Build log</source>
        <translation>构建日志</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="-77"/>
        <source>Not built yet. Building takes a few minutes.</source>
        <translation>尚未构建。构建需要几分钟。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Needs rebuilding (the launcher or the game was updated).</source>
        <translation>需要重新构建（启动器或游戏已更新）。</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/DesktopBuildReport.cpp" line="+45"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+90"/>
        <source>Build</source>
        <translation>构建</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Build progress</source>
        <translation>构建进度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time since the build started</source>
        <translation>构建开始后经过的时间</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Rebuild</source>
        <translation>重新构建</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The last build’s log, from %1</source>
        <translation>上次构建的日志（%1）</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/ApplicationIdentity.cpp" line="+16"/>
        <source>Tarnveil Zozezo</source>
        <translation>Tarnveil Zozezo</translation>
    </message>
    <message>
        <location filename="../src/ui/window/LauncherWindow.cpp" line="+68"/>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <comment>title of the box that shows the build</comment>
        <translation>构建</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>正在你的 Steam 库中查找游戏…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not found. Install it with Steam, or choose it.</source>
        <translation>未找到。请通过 Steam 安装，或手动选择。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This version of the game isn’t supported.</source>
        <translation>不支持此版本的游戏。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be read: %1</source>
        <translation>无法读取游戏：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Supported version</source>
        <translation>受支持的版本</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Steam</source>
        <translation>添加到 Steam</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy</source>
        <translation>处理中</translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopMac.cpp" line="+53"/>
        <source>Building needs Apple’s Command Line Tools.</source>
        <translation>构建需要 Apple 的命令行工具。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Apple Silicon recompilation · </source>
        <translation>Apple 芯片原生重编译版 · </translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopLinux.cpp" line="+61"/>
        <source>Building needs a C compiler.</source>
        <translation>构建需要&#xa0;C&#xa0;编译器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native recompilation · </source>
        <translation>原生重编译版 · </translation>
    </message>
    <message>
        <location filename="../src/ui/window/SettingsSection.cpp" line="+29"/>
        <source>Metal (recommended)</source>
        <translation>Metal（推荐）</translation>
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
        <translation>双线性</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Main display</source>
        <translation>主显示器</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>Renderer</source>
        <translation>渲染器</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Upscaling</source>
        <translation>画面放大</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Fill screens narrower than 16:9 (no letterbox)</source>
        <translation>填满比 16:9 更窄的屏幕（无黑边）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn off vertical sync</source>
        <translation>关闭垂直同步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test profile (separate saves)</source>
        <translation>测试配置（独立存档）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolution, anti-aliasing and other game options are in the game’s own Settings menu.</source>
        <translation>分辨率、抗锯齿等游戏选项位于游戏自身的设置菜单中。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NAME=value …</source>
        <translation>名称=值 …</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Extra environment</source>
        <translation>额外环境变量</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/StatusLabel.cpp" line="+46"/>
        <source>%1: %2</source>
        <extracomment>A symbol&apos;s meaning, then the text beside it, read out together.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../src/ui/window/StopBuildQuestion.cpp" line="+13"/>
        <source>A build is running.</source>
        <translation>正在构建。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitting stops the build; the game is then not built. A running game is not affected.</source>
        <translation>退出将停止构建，游戏将不会被构建。正在运行的游戏不受影响。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and Stop the Build</source>
        <translation>退出并停止构建</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the Window</source>
        <translation>保留窗口</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/Symbols.cpp" line="+169"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <location filename="../src/ui/window/ToolsWarning.cpp" line="+17"/>
        <source>Install…</source>
        <translation>安装…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The installer could not be started. Install a C compiler, such as gcc or clang, with your system’s package manager.</source>
        <translation>无法启动安装程序。请使用系统的软件包管理器安装&#xa0;C&#xa0;编译器，例如 gcc 或 clang。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installer could not be started. To install a C compiler, run this in a terminal:</source>
        <translation>无法启动安装程序。要安装&#xa0;C&#xa0;编译器，请在终端中运行以下命令：</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+14"/>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy the sources: %1</source>
        <translation>无法复制源代码：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The working copy %1 and the shipped sources %2 are the same folder or lie one inside the other; nothing was changed</source>
        <translation>工作副本 %1 与随附的源代码 %2 是同一文件夹，或一个位于另一个之中；未做任何更改</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another build is running in %1; try again once it has ended</source>
        <translation>%1 中正在进行另一个构建；请在其结束后重试</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another build is running in %1; try again once it has ended, or end process %2 (%3)</source>
        <translation>%1 中正在进行另一个构建；请在其结束后重试，或结束进程 %2（%3）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The game is running from %1; quit it, then build again</source>
        <translation>游戏正在从 %1 运行；请退出游戏，然后重新构建</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game is running from %1; quit it (process %2: %3), then build again</source>
        <translation>游戏正在从 %1 运行；请退出游戏（进程 %2：%3），然后重新构建</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The build failed (see the build log)</source>
        <translation>构建失败（请查看构建日志）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The build was stopped</source>
        <translation>构建已停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The build was stopped from outside the launcher (%1)</source>
        <translation>构建已从启动器外部停止（%1）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The process %1 that watched over the build was ended (%2); the build’s processes were asked to end</source>
        <translation>监视构建的进程 %1 已被结束（%2）；已要求构建的进程结束</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not record the build: %1</source>
        <translation>无法记录此次构建：%1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+15"/>
        <source>The game quit unexpectedly (status %1). The log has details.</source>
        <translation>游戏意外退出（状态 %1）。详细信息见日志。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The launcher no longer follows the game (process %1: %2); Play and Build return once it has ended</source>
        <translation>启动器不再跟踪游戏（进程 %1：%2）；游戏结束后即可再次游玩和构建</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The game (process %1) has ended; the launcher no longer followed it and cannot tell how</source>
        <translation>游戏（进程 %1）已结束；启动器已不再跟踪它，无法得知其结束方式</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+4"/>
        <source>Could not write the build log: %1</source>
        <translation>无法写入构建日志：%1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+6"/>
        <source>Could not write the game log: %1</source>
        <translation>无法写入游戏日志：%1</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+16"/>
        <source>Could not save the settings: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game is still being checked</source>
        <translation>仍在检查游戏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game was not found</source>
        <translation>未找到游戏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy of the game is not supported</source>
        <translation>不支持此游戏副本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game could not be read</source>
        <translation>无法读取游戏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Building needs a C compiler</source>
        <translation>构建需要&#xa0;C&#xa0;编译器</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A build is running</source>
        <translation>正在构建</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+9"/>
        <source>The game is running</source>
        <translation>游戏正在运行中</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game is not built yet</source>
        <translation>游戏尚未构建</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+3"/>
        <source>There is no game log yet; the game writes one when it runs</source>
        <translation>尚无游戏日志；游戏运行时会写入日志</translation>
    </message>
    <message>
        <location filename="../src/ui/window/SteamShortcutText.cpp" line="+31"/>
        <source>Added to Steam only for accounts %1. Not for %2: %3 could not be written (%4).</source>
        <translation>仅为账户 %1 添加到了 Steam。未为 %2 添加：无法写入 %3（%4）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Steam is running (process %1, %2). Quit Steam, then try again.</source>
        <translation>Steam 正在运行（进程 %1，%2）。请退出 Steam，然后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steam is running (process %1, named in %2). Quit Steam, then try again.</source>
        <translation>Steam 正在运行（进程 %1，记录于 %2）。请退出 Steam，然后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read (%2), so it was left as it is.</source>
        <translation>无法读取 %1（%2），因此未做任何更改。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a list of shortcuts Steam can read (%2), so it was left as it is.</source>
        <translation>%1 不是 Steam 能读取的快捷方式列表（%2），因此未做任何更改。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to %2, which does not exist, so it was left as it is.</source>
        <translation>%1 是指向不存在的 %2 的符号链接，因此未做任何更改。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is read-only (%2), so it was left as it is.</source>
        <translation>%1 是只读的（%2），因此未做任何更改。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written (%2).</source>
        <translation>无法写入 %1（%2）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Steam account in %1. Start Steam, sign in, quit Steam, then try again.</source>
        <translation>%1 中没有 Steam 账户。请启动 Steam 并登录，退出 Steam 后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flathub’s Steam may not start programs outside its sandbox. Allow it in a terminal, then try again: %1</source>
        <translation>Flathub 版 Steam 无权启动其沙盒之外的程序。请在终端中授予权限，然后重试：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Snap Store’s Steam cannot start programs outside its sandbox. To play from Steam, use Steam from your distribution or from Flathub.</source>
        <translation>Snap Store 版 Steam 无法启动其沙盒之外的程序。要从 Steam 启动游戏，请使用发行版自带的 Steam 或 Flathub 版 Steam。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Steam shortcut cannot start a program whose path holds a double quote, a backslash, a dollar sign or a backtick: %1</source>
        <translation>Steam 快捷方式无法启动路径中含有双引号、反斜杠、美元符号或反引号的程序：%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Added to Steam (accounts: %1). Steam shows the game after its next start.</source>
        <translation>已添加到 Steam（账户：%1）。Steam 下次启动后会显示该游戏。</translation>
    </message>
    <message>
        <location filename="../src/game/GameMessages.h" line="+13"/>
        <source>Choose “Tarnveil Remastered.app” from your Steam library</source>
        <translation>从你的 Steam 库中选择“Tarnveil Remastered.app”</translation>
    </message>
</context>
</TS>
