<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>TarnveilLauncher</name>
    <message>
        <location filename="../src/ui/window/BottomRow.cpp" line="+18"/>
        <source>Game Log</source>
        <translation>게임 로그</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+24"/>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running…</source>
        <translation>실행 중…</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildLogView.cpp" line="+52"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+114"/>
        <location line="+5"/>
        <source>Build log</source>
        <translation>빌드 로그</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="-77"/>
        <source>Not built yet. Building takes a few minutes.</source>
        <translation>아직 빌드하지 않았습니다. 빌드에는 몇 분이 걸립니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Needs rebuilding (the launcher or the game was updated).</source>
        <translation>다시 빌드해야 합니다(런처나 게임이 업데이트됨).</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/DesktopBuildReport.cpp" line="+45"/>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <location filename="../src/ui/window/BuildSection.cpp" line="+6"/>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+90"/>
        <source>Build</source>
        <translation>빌드</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Build progress</source>
        <translation>빌드 진행률</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time since the build started</source>
        <translation>빌드 시작 후 경과 시간</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Rebuild</source>
        <translation>다시 빌드</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The last build’s log, from %1</source>
        <translation>마지막 빌드의 로그(%1)</translation>
    </message>
    <message>
        <location filename="../src/ui/desktop/ApplicationIdentity.cpp" line="+16"/>
        <source>Tarnveil Zozezo</source>
        <translation>Tarnveil Zozezo</translation>
    </message>
    <message>
        <location filename="../src/ui/window/LauncherWindow.cpp" line="+68"/>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <comment>title of the box that shows the build</comment>
        <translation>빌드</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>설정</translation>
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
        <translation>Steam 라이브러리에서 게임을 찾는 중…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not found. Install it with Steam, or choose it.</source>
        <translation>찾을 수 없습니다. Steam으로 설치하거나 직접 선택하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This version of the game isn’t supported.</source>
        <translation>이 버전의 게임은 지원되지 않습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be read: %1</source>
        <translation>게임을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Supported version</source>
        <translation>지원되는 버전</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Steam</source>
        <translation>Steam에 추가</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopMac.cpp" line="+53"/>
        <source>Building needs Apple’s Command Line Tools.</source>
        <translation>빌드하려면 Apple의 명령어 라인 도구가 필요합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Apple Silicon recompilation · </source>
        <translation>Apple 실리콘용 네이티브 재컴파일 · </translation>
    </message>
    <message>
        <location filename="../src/platform/OsDesktopLinux.cpp" line="+61"/>
        <source>Building needs a C compiler.</source>
        <translation>빌드하려면 C&#xa0;컴파일러가 필요합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native recompilation · </source>
        <translation>네이티브 재컴파일 · </translation>
    </message>
    <message>
        <location filename="../src/ui/window/SettingsSection.cpp" line="+29"/>
        <source>Metal (recommended)</source>
        <translation>Metal(권장)</translation>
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
        <translation>쌍선형</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Main display</source>
        <translation>주 디스플레이</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>Renderer</source>
        <translation>렌더러</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Upscaling</source>
        <translation>업스케일링</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Fill screens narrower than 16:9 (no letterbox)</source>
        <translation>16:9보다 좁은 화면 채우기(레터박스 없음)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn off vertical sync</source>
        <translation>수직 동기화 끄기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test profile (separate saves)</source>
        <translation>테스트 프로필(별도 저장 데이터)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolution, anti-aliasing and other game options are in the game’s own Settings menu.</source>
        <translation>해상도, 안티에일리어싱 등 기타 게임 옵션은 게임 자체의 설정 메뉴에 있습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NAME=value …</source>
        <translation>이름=값 …</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Extra environment</source>
        <translation>추가 환경 변수</translation>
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
        <translation>빌드가 진행 중입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitting stops the build; the game is then not built. A running game is not affected.</source>
        <translation>종료하면 빌드가 중지되고 게임이 빌드되지 않습니다. 실행 중인 게임에는 영향이 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit and Stop the Build</source>
        <translation>종료하고 빌드 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the Window</source>
        <translation>창 유지</translation>
    </message>
    <message>
        <location filename="../src/ui/widgets/Symbols.cpp" line="+169"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>정상</translation>
    </message>
    <message>
        <location filename="../src/ui/window/ToolsWarning.cpp" line="+17"/>
        <source>Install…</source>
        <translation>설치…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The installer could not be started. Install a C compiler, such as gcc or clang, with your system’s package manager.</source>
        <translation>설치 프로그램을 시작하지 못했습니다. 시스템의 패키지 관리자로 gcc나 clang 같은 C&#xa0;컴파일러를 설치하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The installer could not be started. To install a C compiler, run this in a terminal:</source>
        <translation>설치 프로그램을 시작하지 못했습니다. C&#xa0;컴파일러를 설치하려면 터미널에서 다음을 실행하세요:</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+14"/>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy the sources: %1</source>
        <translation>소스를 복사할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The working copy %1 and the shipped sources %2 are the same folder or lie one inside the other; nothing was changed</source>
        <translation>작업 사본 %1과(와) 함께 제공된 소스 %2이(가) 같은 폴더이거나 한쪽이 다른 쪽 안에 있습니다. 아무것도 변경하지 않았습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another build is running in %1; try again once it has ended</source>
        <translation>%1에서 다른 빌드가 실행 중입니다. 끝난 뒤에 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another build is running in %1; try again once it has ended, or end process %2 (%3)</source>
        <translation>%1에서 다른 빌드가 실행 중입니다. 끝난 뒤에 다시 시도하거나 프로세스 %2(%3)을(를) 종료하세요</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The game is running from %1; quit it, then build again</source>
        <translation>게임이 %1에서 실행 중입니다. 게임을 종료한 뒤 다시 빌드하세요</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game is running from %1; quit it (process %2: %3), then build again</source>
        <translation>게임이 %1에서 실행 중입니다. 게임(프로세스 %2: %3)을 종료한 뒤 다시 빌드하세요</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The build failed (see the build log)</source>
        <translation>빌드하지 못했습니다(빌드 로그를 확인하세요)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The build was stopped</source>
        <translation>빌드를 중지했습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The build was stopped from outside the launcher (%1)</source>
        <translation>빌드가 런처 외부에서 중지되었습니다 (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The process %1 that watched over the build was ended (%2); the build’s processes were asked to end</source>
        <translation>빌드를 감시하던 프로세스 %1이(가) 종료되었습니다 (%2). 빌드의 프로세스에 종료를 요청했습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not record the build: %1</source>
        <translation>빌드를 기록할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+15"/>
        <source>The game quit unexpectedly (status %1). The log has details.</source>
        <translation>게임이 예기치 않게 종료되었습니다(상태 %1). 자세한 내용은 로그에 있습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The launcher no longer follows the game (process %1: %2); Play and Build return once it has ended</source>
        <translation>런처가 더 이상 게임을 추적하지 않습니다 (프로세스 %1: %2). 게임이 끝나면 플레이와 빌드를 다시 사용할 수 있습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The game (process %1) has ended; the launcher no longer followed it and cannot tell how</source>
        <translation>게임(프로세스 %1)이 종료되었습니다. 런처가 더 이상 추적하지 않아 어떻게 끝났는지 알 수 없습니다</translation>
    </message>
    <message>
        <location filename="../src/pipeline/BuildMessages.h" line="+4"/>
        <source>Could not write the build log: %1</source>
        <translation>빌드 로그를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+6"/>
        <source>Could not write the game log: %1</source>
        <translation>게임 로그를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+16"/>
        <source>Could not save the settings: %1</source>
        <translation>설정을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game is still being checked</source>
        <translation>게임을 아직 확인하는 중입니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game was not found</source>
        <translation>게임을 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy of the game is not supported</source>
        <translation>이 게임 사본은 지원되지 않습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game could not be read</source>
        <translation>게임을 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Building needs a C compiler</source>
        <translation>빌드하려면 C&#xa0;컴파일러가 필요합니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A build is running</source>
        <translation>빌드가 실행 중입니다</translation>
    </message>
    <message>
        <location filename="../src/launch/PlayMessages.h" line="+9"/>
        <source>The game is running</source>
        <translation>게임을 실행 중입니다</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game is not built yet</source>
        <translation>게임을 아직 빌드하지 않았습니다</translation>
    </message>
    <message>
        <location filename="../src/core/Messages.h" line="+3"/>
        <source>There is no game log yet; the game writes one when it runs</source>
        <translation>아직 게임 로그가 없습니다. 게임이 실행될 때 기록됩니다</translation>
    </message>
    <message>
        <location filename="../src/ui/window/SteamShortcutText.cpp" line="+31"/>
        <source>Added to Steam only for accounts %1. Not for %2: %3 could not be written (%4).</source>
        <translation>계정 %1에만 Steam에 추가했습니다. %2에는 추가하지 못했습니다. %3을(를) 쓸 수 없습니다(%4).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Steam is running (process %1, %2). Quit Steam, then try again.</source>
        <translation>Steam이 실행 중입니다(프로세스 %1, %2). Steam을 종료한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steam is running (process %1, named in %2). Quit Steam, then try again.</source>
        <translation>Steam이 실행 중입니다(프로세스 %1, %2에 기록됨). Steam을 종료한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read (%2), so it was left as it is.</source>
        <translation>%1을(를) 읽을 수 없어(%2) 그대로 두었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a list of shortcuts Steam can read (%2), so it was left as it is.</source>
        <translation>%1은(는) Steam이 읽을 수 있는 바로 가기 목록이 아니어서(%2) 그대로 두었습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link to %2, which does not exist, so it was left as it is.</source>
        <translation>%1은(는) 존재하지 않는 %2을(를) 가리키는 심볼릭 링크여서 그대로 두었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is read-only (%2), so it was left as it is.</source>
        <translation>%1은(는) 읽기 전용이어서(%2) 그대로 두었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be written (%2).</source>
        <translation>%1을(를) 쓸 수 없습니다(%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Steam account in %1. Start Steam, sign in, quit Steam, then try again.</source>
        <translation>%1에 Steam 계정이 없습니다. Steam을 시작해 로그인한 다음, Steam을 종료하고 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flathub’s Steam may not start programs outside its sandbox. Allow it in a terminal, then try again: %1</source>
        <translation>Flathub의 Steam은 샌드박스 밖의 프로그램을 시작할 수 없습니다. 터미널에서 허용한 뒤 다시 시도하세요: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Snap Store’s Steam cannot start programs outside its sandbox. To play from Steam, use Steam from your distribution or from Flathub.</source>
        <translation>Snap Store의 Steam은 샌드박스 밖의 프로그램을 시작할 수 없습니다. Steam에서 플레이하려면 배포판이나 Flathub의 Steam을 사용하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Steam shortcut cannot start a program whose path holds a double quote, a backslash, a dollar sign or a backtick: %1</source>
        <translation>Steam 바로 가기는 경로에 큰따옴표, 백슬래시, 달러 기호, 백틱이 들어 있는 프로그램을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Added to Steam (accounts: %1). Steam shows the game after its next start.</source>
        <translation>Steam에 추가했습니다(계정: %1). Steam을 다음에 시작하면 게임이 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../src/game/GameMessages.h" line="+13"/>
        <source>Choose “Tarnveil Remastered.app” from your Steam library</source>
        <translation>Steam 라이브러리에서 “Tarnveil Remastered.app”을 선택하세요</translation>
    </message>
</context>
</TS>
