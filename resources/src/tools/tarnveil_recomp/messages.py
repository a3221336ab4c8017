"""The recompiler's message for the player, in the languages of the build script's message
tables (tools/messages/): keyed by the name of the table the script chose, English for none."""

UNREADABLE_GAME = {
    "": ("Cannot read the game's executable \"%s\": %s. Check that you may read it, or let Steam "
         "verify the game's files, and build again."),
    "de": ("Die ausführbare Datei des Spiels „%s“ kann nicht gelesen werden: %s. Prüfen "
           "Sie, ob Sie sie lesen dürfen, oder lassen Sie Steam die Spieldateien "
           "überprüfen, und erstellen Sie das Spiel erneut."),
    "es": ("No se puede leer el ejecutable del juego «%s»: %s. Compruebe que puede leerlo o "
           "deje que Steam verifique los archivos del juego, y vuelva a compilar."),
    "fr": ("Impossible de lire l’exécutable du jeu « %s » : %s. Vérifiez que vous pouvez le "
           "lire, ou faites vérifier les fichiers du jeu par Steam, puis compilez à nouveau."),
    "ja": ("ゲームの実行ファイル「%s」を読み込めません：%s。読み取り権限があるか確認するか、"
           "Steamでゲームファイルの整合性を確認して、もう一度ビルドしてください。"),
    "pt_BR": ("Não é possível ler o executável do jogo “%s”: %s. Verifique se você pode lê-lo "
              "ou peça ao Steam para verificar os arquivos do jogo, e compile novamente."),
    "it": ("Impossibile leggere l’eseguibile del gioco «%s»: %s. Controlla di poterlo "
           "leggere o fai verificare a Steam i file del gioco, e compila di nuovo."),
    "pl": ("Nie można odczytać pliku wykonywalnego gry „%s”: %s. Sprawdź, czy możesz go "
           "odczytać, albo zleć Steam weryfikację plików gry, i skompiluj ponownie."),
    "ru": ("Не удаётся прочитать исполняемый файл игры «%s»: %s. Проверьте, что можете его "
           "читать, или попросите Steam проверить файлы игры, и повторите сборку."),
    "zh_CN": ("无法读取游戏的可执行文件“%s”：%s。请检查您是否有权读取它，或让 Steam "
              "验证游戏文件，然后重新构建。"),
    "ko": ("게임 실행 파일 “%s”을(를) 읽을 수 없습니다: %s. 읽기 권한이 있는지 확인하거나 "
           "Steam에서 게임 파일을 확인한 다음 다시 빌드하세요."),
    "nl": ("Het uitvoerbare bestand van het spel “%s” kan niet worden gelezen: %s. "
           "Controleer of je het mag lezen, of laat Steam de bestanden van het spel "
           "controleren, en bouw opnieuw."),
    "tr": ("Oyunun yürütülebilir dosyası “%s” okunamıyor: %s. Okuma izniniz olduğunu "
           "denetleyin ya da oyunun dosyalarını Steam’e doğrulatın, sonra yeniden derleyin."),
    "uk": ("Не вдається прочитати виконуваний файл гри «%s»: %s. Перевірте, чи можете його "
           "читати, або попросіть Steam перевірити файли гри, і повторіть збирання."),
    "sv": ("Det går inte att läsa spelets körbara fil ”%s”: %s. Kontrollera att du får läsa "
           "den, eller låt Steam verifiera spelets filer, och bygg igen."),
}


def unreadable_game(language):
    """The message for an executable that cannot be read: its path, then the reason."""
    return UNREADABLE_GAME.get(language, UNREADABLE_GAME[""])
