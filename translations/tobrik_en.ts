<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tobrik::CommandLine</name>
    <message>
        <source>nadbytočný argument: %1 (otvoriť sa dá jeden súbor)</source>
        <translation>superfluous argument: %1 (one file can be opened)</translation>
    </message>
    <message>
        <source>neznámy argument: %1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>%1 potrebuje hodnotu</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--lang potrebuje jeden z jazykov %1, nie %2</source>
        <translation>--lang needs one of the languages %1, not %2</translation>
    </message>
    <message>
        <source>--seed potrebuje celé číslo od 0 do 4294967295, nie %1</source>
        <translation>--seed needs a whole number from 0 to 4294967295, not %1</translation>
    </message>
    <message>
        <source>Použitie: tobrik [VOĽBY] [SÚBOR]

  SÚBOR                beh (*.tobrik), bludisko (*.blu) alebo genotyp (*.pop), ktorý sa
                       otvorí po zobrazení okna ako cez Súbor → Otvor beh…, Bludisko →
                       Nahraj bludisko alebo Genotyp → Nahraj genotyp; druh súboru sa
                       určí podľa jeho obsahu

Voľby:
  --port NÁZOV         sériový port robota, názov zariadenia alebo cesta, len pre toto
                       spustenie (predvolený: port zvolený v ponuke Súbor → Port robota…,
                       inak COM1 vo Windows, ttyS0 v Linuxe)
  --program PRÍKAZ     program metódy Vlastný program s jeho argumentmi v jednom
                       argumente (napr. --program &apos;python3 metoda.py&apos;), len pre toto
                       spustenie, spustený v aktuálnom priečinku (predvolený: program
                       zvolený v ponuke Výber metódy → Nastavenie programu…)
  --seed N             semienko generátora náhodných čísel (predvolené: aktuálny čas)
  --images PRIEČINOK   priečinok s obrázkami (predvolený: Images vedľa programu,
                       v nainštalovanom programe ../share/tobrik/Images)
  --lang JAZYK         jazyk okna len pre toto spustenie: sk (slovenčina) alebo en
                       (angličtina) (predvolený: jazyk zvolený v ponuke Súbor → Jazyk /
                       Language, inak jazyk systému: slovenčina pre slovenský a český,
                       angličtina pre ostatné)
  --help               táto nápoveda
</source>
        <translation>Usage: tobrik [OPTIONS] [FILE]

  FILE                 a run (*.tobrik), maze (*.blu) or genotype (*.pop) opened once the
                       window is shown, as through File → Open run…, Maze → Load maze or
                       Genotype → Load genotype; the kind of file is told by its contents

Options:
  --port NAME          the robot&apos;s serial port, a device name or a path, for this start
                       only (default: the port chosen in File → Robot port…, else COM1 on
                       Windows, ttyS0 on Linux)
  --program COMMAND    the program of the method Own program with its arguments in one
                       argument (e.g. --program &apos;python3 method.py&apos;), for this start only,
                       started in the current folder (default: the program chosen in
                       Method → Program settings…)
  --seed N             the seed of the random number generator (default: the current time)
  --images FOLDER      the folder of the pictures (default: Images beside the program,
                       ../share/tobrik/Images in an installed program)
  --lang LANGUAGE      the window&apos;s language for this start only: sk (Slovak) or en
                       (English) (default: the language chosen in File → Jazyk /
                       Language, else the system&apos;s language: Slovak for Slovak and Czech,
                       English for the others)
  --help               this help
</translation>
    </message>
    <message>
        <source>tobrik: nie je k dispozícii žiadna grafická obrazovka (DISPLAY ani WAYLAND_DISPLAY nie sú nastavené).
Spustite okno na virtuálnej obrazovke:  xvfb-run -a %1
alebo použite program bez okna:         %2
</source>
        <translation>tobrik: no graphical display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start the window on a virtual display:  xvfb-run -a %1
or use the program without a window:    %2
</translation>
    </message>
</context>
<context>
    <name>tobrik::EngineWindows</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Bez detekcie</source>
        <translation>No detection</translation>
    </message>
    <message>
        <source>Beh je nahraný v hlavnom okne: tlačidlo „Navrhni ďalší krok“ ho spustí, krokuje sa automaticky.</source>
        <translation>The run is loaded in the main window: the “Suggest next step” button starts it, stepping automatically.</translation>
    </message>
</context>
<context>
    <name>tobrik::HelpWindow</name>
    <message>
        <source>Tobrik - Ovládanie</source>
        <translation>Tobrik - Help</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tobrik::MessageBoxes</name>
    <message>
        <source>Áno</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>tobrik::ProgramOutputWindow</name>
    <message>
        <source>Výstup programu</source>
        <translation>Program output</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Čo program metódy Vlastný program píše na štandardný chybový výstup:</source>
        <translation>What the program of the method Own program writes to its standard error:</translation>
    </message>
</context>
<context>
    <name>tobrik::ProgramSetting</name>
    <message>
        <source>Voľbu programu sa nepodarilo uložiť do nastavení (%1), pri ďalšom spustení sa nepoužije.</source>
        <translation>The program choice could not be saved in the settings (%1); it will not be used at the next start.</translation>
    </message>
</context>
<context>
    <name>tobrik::RobotPortSetting</name>
    <message>
        <source>Súbor nastavení %1 nie je obyčajný súbor: nastavenia sa nečítajú ani neukladajú, platia predvolené.</source>
        <translation>The settings file %1 is not a regular file: the settings are neither read nor saved, the defaults apply.</translation>
    </message>
    <message>
        <source>Voľbu sa nepodarilo uložiť do nastavení (%1), pri ďalšom spustení sa nepoužije.</source>
        <translation>The choice could not be saved in the settings (%1); it will not be used at the next start.</translation>
    </message>
</context>
<context>
    <name>tobrik::StepReplayView</name>
    <message>
        <source>Späť na beh</source>
        <translation>Back to the run</translation>
    </message>
    <message>
        <source>Zobrazený krok %1 z %2. Späť na beh: Esc alebo tlačidlo „Späť na beh“.</source>
        <translation>Showing step %1 of %2. Back to the run: Esc or the “Back to the run” button.</translation>
    </message>
</context>
<context>
    <name>tobrik::TAboutBox</name>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Vývojový tím projektu Tobrik</source>
        <translation>The Tobrik project team</translation>
    </message>
    <message>
        <source>Verzia %1. Slobodný softvér pod licenciou MIT: smiete ho používať, upravovať a šíriť.</source>
        <translation>Version %1. Free software under the MIT licence: you may use, modify and share it.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tobrik::TCompareForm</name>
    <message>
        <source>Porovnanie metód</source>
        <translation>Method comparison</translation>
    </message>
    <message>
        <source>Konfigurácie</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>Pridaj konfiguráciu</source>
        <translation>Add configuration</translation>
    </message>
    <message>
        <source>Metóda:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Zotavenie:</source>
        <translation>Recovery:</translation>
    </message>
    <message>
        <source>Metrika:</source>
        <translation>Metric:</translation>
    </message>
    <message>
        <source>Detektory:</source>
        <translation>Detectors:</translation>
    </message>
    <message>
        <source>Počty prekážok:</source>
        <translation>Obstacle counts:</translation>
    </message>
    <message>
        <source>Bludísk na počet prekážok:</source>
        <translation>Mazes per obstacle count:</translation>
    </message>
    <message>
        <source>Cieľ:</source>
        <translation>Goal:</translation>
    </message>
    <message>
        <source>Semienko:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Limit tikov na beh:</source>
        <translation>Tick limit per run:</translation>
    </message>
    <message>
        <source>Bludiská</source>
        <translation>Mazes</translation>
    </message>
    <message>
        <source>Počty prekážok 0..119 oddelené čiarkou</source>
        <translation>Obstacle counts 0..119 separated by commas</translation>
    </message>
    <message>
        <source>Rovnaké semienko dá rovnaké bludiská aj behy</source>
        <translation>The same seed gives the same mazes and runs</translation>
    </message>
    <message>
        <source>Najviac tikov časovača na jeden beh; beh prerušený limitom sa počíta medzi iné</source>
        <translation>At most this many timer ticks per run; a run stopped by the limit counts as other</translation>
    </message>
    <message>
        <source>Spusti porovnanie</source>
        <translation>Start comparison</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Podiel behov v cieli</source>
        <translation>Share of runs at the goal</translation>
    </message>
    <message>
        <source>Kroky / najkratšia cesta (behy v cieli)</source>
        <translation>Steps / shortest path (runs at the goal)</translation>
    </message>
    <message>
        <source>Dvojklik nahrá beh do hlavného okna</source>
        <translation>Double-click loads the run into the main window</translation>
    </message>
    <message>
        <source>Tabuľka</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Graf</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Behy</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Ulož CSV...</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>Ulož graf ako PNG...</source>
        <translation>Save chart as PNG...</translation>
    </message>
    <message>
        <source>Zaškrtnite aspoň jednu konfiguráciu.</source>
        <translation>Tick at least one configuration.</translation>
    </message>
    <message>
        <source>Počty prekážok musia byť celé čísla 0..119 oddelené čiarkou.</source>
        <translation>The obstacle counts must be whole numbers 0..119 separated by commas.</translation>
    </message>
    <message>
        <source>Cieľ nemôže byť štartové políčko robota 1,1.</source>
        <translation>The goal cannot be the robot&apos;s start cell 1,1.</translation>
    </message>
    <message>
        <source>Semienko musí byť celé číslo 0..4294967295.</source>
        <translation>The seed must be a whole number 0..4294967295.</translation>
    </message>
    <message>
        <source>Porovnanie sa ruší, dokončujú sa rozbehnuté behy...</source>
        <translation>Cancelling the comparison, finishing the runs under way...</translation>
    </message>
    <message>
        <source>Behy %1 / %2, uplynulo %3</source>
        <translation>Runs %1 / %2, %3 elapsed</translation>
    </message>
    <message>
        <source>, zostáva asi %1</source>
        <translation>, about %1 left</translation>
    </message>
    <message numerus="yes">
        <source>Porovnanie zrušené: dokončených behov %n z %1, %2.</source>
        <translation>
            <numerusform>Comparison cancelled: %n run of %1 finished, %2.</numerusform>
            <numerusform>Comparison cancelled: %n runs of %1 finished, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Porovnanie skončilo: %n behov z %1, %2.</source>
        <translation>
            <numerusform>Comparison finished: %n run of %1, %2.</numerusform>
            <numerusform>Comparison finished: %n runs of %1, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Pri počte prekážok %1 má dosiahnuteľný cieľ iba %n bludísk z %2.</source>
        <translation>
            <numerusform> With %1 obstacles only %n maze of %2 has a reachable goal.</numerusform>
            <numerusform> With %1 obstacles only %n mazes of %2 have a reachable goal.</numerusform>
        </translation>
    </message>
    <message>
        <source>konfigurácia</source>
        <translation>configuration</translation>
    </message>
    <message>
        <source>počet prekážok</source>
        <translation>obstacle count</translation>
    </message>
    <message>
        <source>semienko bludiska</source>
        <translation>maze seed</translation>
    </message>
    <message>
        <source>prekážky</source>
        <translation>obstacles</translation>
    </message>
    <message>
        <source>bludisko</source>
        <translation>maze</translation>
    </message>
    <message>
        <source>dôvod zastavenia</source>
        <translation>stop reason</translation>
    </message>
    <message>
        <source>kroky</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>najkratšia cesta</source>
        <translation>shortest path</translation>
    </message>
    <message>
        <source>Ulož behy porovnania</source>
        <translation>Save the comparison&apos;s runs</translation>
    </message>
    <message>
        <source>Súbory CSV (*.csv)|*.csv|Všetky súbory (*.*)|*.*</source>
        <translation>CSV files (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Ulož graf porovnania</source>
        <translation>Save the comparison&apos;s chart</translation>
    </message>
    <message>
        <source>Obrázky PNG (*.png)|*.png</source>
        <translation>PNG images (*.png)|*.png</translation>
    </message>
    <message>
        <source>Nahradiť bludisko, cieľ, metódy a genotyp v hlavnom okne behom z porovnania?

Konfigurácia %1, počet prekážok %2, bludisko č. %3 (semienko %4).</source>
        <translation>Replace the maze, goal, methods and genotype in the main window with the run from the comparison?

Configuration %1, obstacle count %2, maze no. %3 (seed %4).</translation>
    </message>
</context>
<context>
    <name>tobrik::TForm1</name>
    <message>
        <source>Časová os behu: krok %1</source>
        <translation>Run timeline: step %1</translation>
    </message>
    <message>
        <source>Tobrik - Expertný systém optimalizujúci problém hľadania cesty v bludisku</source>
        <translation>Tobrik - An expert system optimizing the problem of finding a path in a maze</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Pozícia</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Situácia</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Vzdialenosť</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Neznáma chyba</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>tobrik::TForm7</name>
    <message>
        <source>Nezmapované políčko</source>
        <translation>Unmapped cell</translation>
    </message>
    <message>
        <source>Voľné políčko</source>
        <translation>Free cell</translation>
    </message>
    <message>
        <source>Prekážka</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Virtuálna prekážka</source>
        <translation>Virtual obstacle</translation>
    </message>
    <message>
        <source>Pozícia dočasného cieľa</source>
        <translation>Temporary goal position</translation>
    </message>
    <message>
        <source>Pozícia cieľa</source>
        <translation>Goal position</translation>
    </message>
    <message>
        <source>Aktuálna pozícia robota</source>
        <translation>Current robot position</translation>
    </message>
    <message>
        <source>Popis políčok bludiska</source>
        <translation>Maze cell legend</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tobrik::TLearnForm</name>
    <message>
        <source>Tréningové bludiská</source>
        <translation>Training mazes</translation>
    </message>
    <message>
        <source>Testovacie bludiská</source>
        <translation>Test mazes</translation>
    </message>
    <message>
        <source>Prechody tréningom</source>
        <translation>Training passes</translation>
    </message>
    <message>
        <source>Počty prekážok</source>
        <translation>Obstacle counts</translation>
    </message>
    <message>
        <source>Zotavenie</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>Metrika</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>Detektory</source>
        <translation>Detectors</translation>
    </message>
    <message>
        <source>Štartový genotyp</source>
        <translation>Starting genotype</translation>
    </message>
    <message>
        <source>Cieľ</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Semienko</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Semienko testu</source>
        <translation>Test seed</translation>
    </message>
    <message>
        <source>Vlákna na testy</source>
        <translation>Threads for tests</translation>
    </message>
    <message>
        <source>Limit tikov na beh</source>
        <translation>Tick limit per run</translation>
    </message>
    <message>
        <source>bez zotavenia</source>
        <translation>without recovery</translation>
    </message>
    <message>
        <source>so zotavením (%1)</source>
        <translation>with recovery (%1)</translation>
    </message>
    <message>
        <source>so zotavením</source>
        <translation>with recovery</translation>
    </message>
    <message>
        <source>Učenie genotypu</source>
        <translation>Genotype learning</translation>
    </message>
    <message>
        <source>Pokus</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Bludiská a behy</source>
        <translation>Mazes and runs</translation>
    </message>
    <message>
        <source>Bludiská, na ktorých sa genotyp učí, jedno po druhom</source>
        <translation>Mazes on which the genotype learns, one after another</translation>
    </message>
    <message>
        <source>Iné bludiská, na ktorých sa skúša genotyp pred učením a po ňom</source>
        <translation>Other mazes on which the genotype is tried before and after learning</translation>
    </message>
    <message>
        <source>Koľkokrát prejde tréning tými istými bludiskami</source>
        <translation>How many times the training goes through the same mazes</translation>
    </message>
    <message>
        <source>Počty prekážok 1..119 oddelené čiarkou, pre bludiská jeden po druhom dookola</source>
        <translation>Obstacle counts 1..119 separated by commas, taken in turn for the mazes</translation>
    </message>
    <message>
        <source>Predvolený genotyp programu</source>
        <translation>The program&apos;s default genotype</translation>
    </message>
    <message>
        <source>Genotyp v hlavnom okne</source>
        <translation>Genotype in the main window</translation>
    </message>
    <message>
        <source>Genotyp zo súboru</source>
        <translation>Genotype from a file</translation>
    </message>
    <message>
        <source>súbor so všetkými 32 génmi</source>
        <translation>a file with all 32 genes</translation>
    </message>
    <message>
        <source>Vyber...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Rovnaké semienko dá rovnaké bludiská aj behy; testovacie bludiská závisia len od semienka a ich počtu</source>
        <translation>The same seed gives the same mazes and runs; the test mazes depend only on the seed and their number</translation>
    </message>
    <message>
        <source>ako semienko</source>
        <translation>as the seed</translation>
    </message>
    <message>
        <source>Semienko testovacích bludísk, aby pokusy s rôznymi semienkami mali jeden test; prázdne: semienko pokusu</source>
        <translation>Seed of the test mazes, so that experiments with different seeds share one test; empty: the experiment&apos;s seed</translation>
    </message>
    <message>
        <source>podľa jadier</source>
        <translation>one per core</translation>
    </message>
    <message>
        <source>Testovacie behy bežia súbežne; tréning je jeden beh za druhým</source>
        <translation>Test runs run in parallel; the training is one run after another</translation>
    </message>
    <message>
        <source>Najviac tikov časovača na jeden beh</source>
        <translation>At most this many timer ticks per run</translation>
    </message>
    <message>
        <source>Spusti učenie</source>
        <translation>Start learning</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Krivka učenia</source>
        <translation>Learning curve</translation>
    </message>
    <message>
        <source>beh</source>
        <translation>run</translation>
    </message>
    <message>
        <source>priemer z %1</source>
        <translation>average of %1</translation>
    </message>
    <message>
        <source>optimum 1,0</source>
        <translation>optimum 1.0</translation>
    </message>
    <message>
        <source>v cieli (z %1)</source>
        <translation>at the goal (of %1)</translation>
    </message>
    <message>
        <source>tréningový beh</source>
        <translation>training run</translation>
    </message>
    <message>
        <source>pomer 500: kroky / najkratšia cesta</source>
        <translation>ratio 500: steps / shortest path</translation>
    </message>
    <message>
        <source>podiel v cieli</source>
        <translation>share at the goal</translation>
    </message>
    <message>
        <source>Dvojklik na beh ho nahrá do hlavného okna</source>
        <translation>Double-click a run to load it into the main window</translation>
    </message>
    <message>
        <source>Test: priemerný pomer 500</source>
        <translation>Test: mean ratio 500</translation>
    </message>
    <message>
        <source>Testovacie bludiská učenie nevidelo; každý testovací beh začína od toho istého genotypu, čo v ňom zotavenie prepíše, sa nezachová. Pomer = kroky / najkratšia cesta behov v cieli; pomer 500 = to isté pre všetky behy, beh mimo cieľa ráta 500 krokov. Záporný rozdiel znamená, že naučený genotyp je lepší; interval je 95 % bootstrap cez testovacie bludiská.</source>
        <translation>The learning never saw the test mazes; each test run starts from the same genotype, and what recovery rewrites in it is not kept. Ratio = steps / shortest path of the runs at the goal; ratio 500 = the same for all runs, a run that misses the goal counts 500 steps. A negative difference means the learned genotype is better; the interval is a 95 % bootstrap over the test mazes.</translation>
    </message>
    <message>
        <source>Genotyp pred a po</source>
        <translation>Genotype before and after</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Ulož naučený genotyp...</source>
        <translation>Save learned genotype...</translation>
    </message>
    <message>
        <source>Použi v hlavnom okne</source>
        <translation>Use in the main window</translation>
    </message>
    <message>
        <source>Ulož CSV...</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>Ulož graf ako PNG...</source>
        <translation>Save chart as PNG...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>celé číslo %1..%2</source>
        <translation>a whole number %1..%2</translation>
    </message>
    <message>
        <source>celé čísla 1..119 oddelené čiarkou</source>
        <translation>whole numbers 1..119 separated by commas</translation>
    </message>
    <message>
        <source>vyberte súbor genotypu</source>
        <translation>choose a genotype file</translation>
    </message>
    <message>
        <source>%1 „%2“</source>
        <translation>%1 “%2”</translation>
    </message>
    <message numerus="yes">
        <source>súbor „%1“ obsahuje len %n génov z 32</source>
        <translation>
            <numerusform>the file “%1” holds only %n gene of 32</numerusform>
            <numerusform>the file “%1” holds only %n genes of 32</numerusform>
        </translation>
    </message>
    <message>
        <source>nemôže byť štartové políčko robota 1,1</source>
        <translation>cannot be the robot&apos;s start cell 1,1</translation>
    </message>
    <message>
        <source>celé číslo 0..4294967295</source>
        <translation>a whole number 0..4294967295</translation>
    </message>
    <message>
        <source>Učenie sa začína...</source>
        <translation>Learning is starting...</translation>
    </message>
    <message>
        <source>Učenie sa ruší, dokončujú sa rozbehnuté behy...</source>
        <translation>Cancelling the learning, finishing the runs under way...</translation>
    </message>
    <message>
        <source>Behy %1 / %2 (tréningových %3), uplynulo %4</source>
        <translation>Runs %1 / %2 (training %3), %4 elapsed</translation>
    </message>
    <message>
        <source>, zostáva asi %1</source>
        <translation>, about %1 left</translation>
    </message>
    <message numerus="yes">
        <source>Učenie sa nespustilo: testovacie bludisko č. %1 s počtom prekážok %2 sa nenašlo ani po %n pokusoch (cieľ nedosiahnuteľný alebo bludisko už použité).</source>
        <translation>
            <numerusform>Learning did not start: test maze no. %1 with %2 obstacles was not found even after %n attempt (goal unreachable or maze already used).</numerusform>
            <numerusform>Learning did not start: test maze no. %1 with %2 obstacles was not found even after %n attempts (goal unreachable or maze already used).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Učenie sa nespustilo: tréningové bludisko č. %1 s počtom prekážok %2 sa nenašlo ani po %n pokusoch (cieľ nedosiahnuteľný alebo bludisko už použité).</source>
        <translation>
            <numerusform>Learning did not start: training maze no. %1 with %2 obstacles was not found even after %n attempt (goal unreachable or maze already used).</numerusform>
            <numerusform>Learning did not start: training maze no. %1 with %2 obstacles was not found even after %n attempts (goal unreachable or maze already used).</numerusform>
        </translation>
    </message>
    <message>
        <source>Učenie zrušené skôr, ako sa dokončil prvý beh: žiadne výsledky nevznikli.</source>
        <translation>Learning cancelled before the first run finished: there are no results.</translation>
    </message>
    <message>
        <source>Učenie zrušené: dokončených tréningových behov %1, testovacích %2, %3.</source>
        <translation>Learning cancelled: training runs finished %1, test runs %2, %3.</translation>
    </message>
    <message>
        <source>Učenie skončilo: tréningových behov %1, testovacích %2, %3.</source>
        <translation>Learning finished: training runs %1, test runs %2, %3.</translation>
    </message>
    <message>
        <source>%1 pred</source>
        <translation>%1 before</translation>
    </message>
    <message>
        <source>%1 po</source>
        <translation>%1 after</translation>
    </message>
    <message>
        <source>prepisov</source>
        <translation>rewrites</translation>
    </message>
    <message>
        <source>Gén sa učením zmenil</source>
        <translation>The learning changed this gene</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>genotyp</source>
        <translation>genotype</translation>
    </message>
    <message>
        <source>behy</source>
        <translation>runs</translation>
    </message>
    <message>
        <source>v cieli</source>
        <translation>at the goal</translation>
    </message>
    <message>
        <source>pomer</source>
        <translation>ratio</translation>
    </message>
    <message>
        <source>medián</source>
        <translation>median</translation>
    </message>
    <message>
        <source>pomer 500</source>
        <translation>ratio 500</translation>
    </message>
    <message>
        <source>medián 500</source>
        <translation>median 500</translation>
    </message>
    <message>
        <source>rozdiel pomeru 500 (naučený − štartový)</source>
        <translation>ratio 500 difference (learned − starting)</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95 % interval</translation>
    </message>
    <message>
        <source>bludísk</source>
        <translation>mazes</translation>
    </message>
    <message>
        <source>naučený</source>
        <translation>learned</translation>
    </message>
    <message>
        <source>štartový</source>
        <translation>starting</translation>
    </message>
    <message>
        <source>%1 až %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Ulož naučený genotyp</source>
        <translation>Save learned genotype</translation>
    </message>
    <message>
        <source>Naučený genotyp je v hlavnom okne.</source>
        <translation>The learned genotype is in the main window.</translation>
    </message>
    <message>
        <source>Ulož behy učenia</source>
        <translation>Save the learning&apos;s runs</translation>
    </message>
    <message>
        <source>Súbory CSV (*.csv)|*.csv|Všetky súbory (*.*)|*.*</source>
        <translation>CSV files (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Ulož graf učenia</source>
        <translation>Save the learning&apos;s chart</translation>
    </message>
    <message>
        <source>Obrázky PNG (*.png)|*.png</source>
        <translation>PNG images (*.png)|*.png</translation>
    </message>
</context>
<context>
    <name>tobrik::TPortDialog</name>
    <message>
        <source>Port robota</source>
        <translation>Robot port</translation>
    </message>
    <message>
        <source>Sériové porty počítača:</source>
        <translation>The computer&apos;s serial ports:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Výrobca</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Bez robota</source>
        <translation>No robot</translation>
    </message>
    <message>
        <source>neotvorí sa žiadny port, príkazy sa nikam neodosielajú</source>
        <translation>no port is opened, commands are sent nowhere</translation>
    </message>
    <message>
        <source>Port alebo cesta k zariadeniu:</source>
        <translation>Port or device path:</translation>
    </message>
    <message>
        <source>napr. ttyUSB0 alebo /dev/pts/5</source>
        <translation>e.g. ttyUSB0 or /dev/pts/5</translation>
    </message>
    <message>
        <source>Zvolený port sa otvorí hneď a program ho otvorí aj pri ďalšom spustení.</source>
        <translation>The chosen port opens at once, and the program opens it again at its next start.</translation>
    </message>
    <message>
        <source>Čakať na odpoveď robota najviac:</source>
        <translation>Wait for the robot&apos;s reply at most:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keď robot na krok neodpovie do tohto času, automatické krokovanie sa zastaví.</source>
        <translation>When the robot does not reply to a step within this time, automatic stepping stops.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tobrik::TProgramDialog</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>cesta k súboru programu, napr. /home/ja/metoda.py, alebo názov príkazu</source>
        <translation>path to the program file, e.g. /home/me/method.py, or a command name</translation>
    </message>
    <message>
        <source>Vybrať súbor programu</source>
        <translation>Choose the program file</translation>
    </message>
    <message>
        <source>Program pre metódu Vlastný program</source>
        <translation>Program for the method Own program</translation>
    </message>
    <message>
        <source>Všetky súbory (*)|*</source>
        <translation>All files (*)|*</translation>
    </message>
    <message>
        <source>Argumenty:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>napr. metoda.py --hlbka 3 (slová ako v príkazovom riadku)</source>
        <translation>e.g. method.py --depth 3 (words as on a command line)</translation>
    </message>
    <message>
        <source>Čakať na odpoveď najviac:</source>
        <translation>Wait for an answer at most:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Keď program neodpovie na požiadavku do tohto času, automatické krokovanie sa zastaví.</source>
        <translation>When the program does not answer a request within this time, automatic stepping stops.</translation>
    </message>
    <message>
        <source>Program sa spúšťa v priečinku svojho súboru. Tobrik mu posiela požiadavky na štandardný vstup a odpovede číta z jeho štandardného výstupu; čo píše na štandardný chybový výstup, ukazuje okno Výstup programu.</source>
        <translation>The program starts in the folder of its file. Tobrik sends it requests on its standard input and reads the answers from its standard output; what it writes to its standard error is shown in the Program output window.</translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>Spustí program, pošle mu jednu požiadavku zo súčasného behu a ukáže jeho odpoveď. Beh sa nezmení.</source>
        <translation>Starts the program, sends it one request from the current run and shows its answer. The run does not change.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Program beží, čaká sa na jeho odpoveď (najviac %1 ms)…</source>
        <translation>The program is running, waiting for its answer (at most %1 ms)…</translation>
    </message>
    <message>
        <source>Program odpovedal za %1 ms. Beh sa nezmenil.</source>
        <translation>The program answered in %1 ms. The run did not change.</translation>
    </message>
    <message>
        <source>Program to vzdal: %1</source>
        <translation>The program gave up: %1</translation>
    </message>
    <message>
        <source>Odpoveď programu:</source>
        <translation>The program&apos;s answer:</translation>
    </message>
    <message>
        <source>(program neposlal nijaký riadok)</source>
        <translation>(the program sent no line)</translation>
    </message>
    <message>
        <source>Štandardný chybový výstup programu:</source>
        <translation>The program&apos;s standard error:</translation>
    </message>
    <message>
        <source>Požiadavka, ktorú program dostal:</source>
        <translation>The request the program received:</translation>
    </message>
</context>
<context>
    <name>tobrik::WindowLanguage</name>
    <message>
        <source>Voľbu jazyka sa nepodarilo uložiť do nastavení (%1), pri ďalšom spustení sa nepoužije.</source>
        <translation>The choice of language could not be saved in the settings (%1); it will not be used at the next start.</translation>
    </message>
</context>
</TS>
