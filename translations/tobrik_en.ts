<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tobrik::EngineWindows</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez detekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beh je nahraný v hlavnom okne: tlačidlo „Navrhni ďalší krok“ ho spustí, krokuje sa automaticky.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::MessageBoxes</name>
    <message>
        <source>Áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::ProgramOutputWindow</name>
    <message>
        <source>Výstup programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čo program metódy Vlastný program píše na štandardný chybový výstup:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::StepReplayView</name>
    <message>
        <source>Späť na beh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazený krok %1 z %2. Späť na beh: Esc alebo tlačidlo „Späť na beh“.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::TAboutBox</name>
    <message>
        <source>O programe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vývojový tím projektu Tobrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzia %1. Slobodný softvér pod licenciou MIT: smiete ho používať, upravovať a šíriť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::TCompareForm</name>
    <message>
        <source>Porovnanie metód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfigurácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridaj konfiguráciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metóda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zotavenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detektory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počty prekážok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bludísk na počet prekážok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cieľ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semienko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit tikov na beh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bludiská</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počty prekážok 0..119 oddelené čiarkou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnaké semienko dá rovnaké bludiská aj behy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najviac tikov časovača na jeden beh; beh prerušený limitom sa počíta medzi iné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spusti porovnanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podiel behov v cieli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kroky / najkratšia cesta (behy v cieli)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvojklik nahrá beh do hlavného okna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabuľka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož graf ako PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaškrtnite aspoň jednu konfiguráciu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počty prekážok musia byť celé čísla 0..119 oddelené čiarkou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cieľ nemôže byť štartové políčko robota 1,1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semienko musí byť celé číslo 0..4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porovnanie sa ruší, dokončujú sa rozbehnuté behy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behy %1 / %2, uplynulo %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, zostáva asi %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Porovnanie zrušené: dokončených behov %n z %1, %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Porovnanie skončilo: %n behov z %1, %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Pri počte prekážok %1 má dosiahnuteľný cieľ iba %n bludísk z %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>konfigurácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet prekážok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semienko bludiska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prekážky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bludisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dôvod zastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kroky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>najkratšia cesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož behy porovnania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbory CSV (*.csv)|*.csv|Všetky súbory (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož graf porovnania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázky PNG (*.png)|*.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nahradiť bludisko, cieľ, metódy a genotyp v hlavnom okne behom z porovnania?

Konfigurácia %1, počet prekážok %2, bludisko č. %3 (semienko %4).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::TForm7</name>
    <message>
        <source>Nezmapované políčko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voľné políčko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prekážka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtuálna prekážka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozícia dočasného cieľa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozícia cieľa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuálna pozícia robota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis políčok bludiska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::TLearnForm</name>
    <message>
        <source>Tréningové bludiská</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testovacie bludiská</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prechody tréningom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počty prekážok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zotavenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detektory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štartový genotyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cieľ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semienko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semienko testu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlákna na testy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit tikov na beh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez zotavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>so zotavením (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>so zotavením</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učenie genotypu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bludiská a behy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bludiská, na ktorých sa genotyp učí, jedno po druhom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iné bludiská, na ktorých sa skúša genotyp pred učením a po ňom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koľkokrát prejde tréning tými istými bludiskami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počty prekážok 1..119 oddelené čiarkou, pre bludiská jeden po druhom dookola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predvolený genotyp programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotyp v hlavnom okne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotyp zo súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor so všetkými 32 génmi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyber...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnaké semienko dá rovnaké bludiská aj behy; testovacie bludiská závisia len od semienka a ich počtu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ako semienko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semienko testovacích bludísk, aby pokusy s rôznymi semienkami mali jeden test; prázdne: semienko pokusu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podľa jadier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testovacie behy bežia súbežne; tréning je jeden beh za druhým</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najviac tikov časovača na jeden beh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spusti učenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krivka učenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priemer z %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimum 1,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v cieli (z %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tréningový beh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomer 500: kroky / najkratšia cesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podiel v cieli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvojklik na beh ho nahrá do hlavného okna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test: priemerný pomer 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testovacie bludiská učenie nevidelo; každý testovací beh začína od toho istého genotypu, čo v ňom zotavenie prepíše, sa nezachová. Pomer = kroky / najkratšia cesta behov v cieli; pomer 500 = to isté pre všetky behy, beh mimo cieľa ráta 500 krokov. Záporný rozdiel znamená, že naučený genotyp je lepší; interval je 95 % bootstrap cez testovacie bludiská.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotyp pred a po</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož naučený genotyp...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Použi v hlavnom okne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož graf ako PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celé číslo %1..%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celé čísla 1..119 oddelené čiarkou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vyberte súbor genotypu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 „%2“</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>súbor „%1“ obsahuje len %n génov z 32</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>nemôže byť štartové políčko robota 1,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celé číslo 0..4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učenie sa začína...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učenie sa ruší, dokončujú sa rozbehnuté behy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behy %1 / %2 (tréningových %3), uplynulo %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, zostáva asi %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Učenie sa nespustilo: testovacie bludisko č. %1 s počtom prekážok %2 sa nenašlo ani po %n pokusoch (cieľ nedosiahnuteľný alebo bludisko už použité).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Učenie sa nespustilo: tréningové bludisko č. %1 s počtom prekážok %2 sa nenašlo ani po %n pokusoch (cieľ nedosiahnuteľný alebo bludisko už použité).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Učenie zrušené skôr, ako sa dokončil prvý beh: žiadne výsledky nevznikli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učenie zrušené: dokončených tréningových behov %1, testovacích %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učenie skončilo: tréningových behov %1, testovacích %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 po</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prepisov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gén sa učením zmenil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genotyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>behy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v cieli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medián</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomer 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medián 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozdiel pomeru 500 (naučený − štartový)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bludísk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>naučený</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>štartový</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 až %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož naučený genotyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naučený genotyp je v hlavnom okne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož behy učenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbory CSV (*.csv)|*.csv|Všetky súbory (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož graf učenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázky PNG (*.png)|*.png</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::TPortDialog</name>
    <message>
        <source>Port robota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sériové porty počítača:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výrobca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez robota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neotvorí sa žiadny port, príkazy sa nikam neodosielajú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port alebo cesta k zariadeniu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>napr. ttyUSB0 alebo /dev/pts/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvolený port sa otvorí hneď a program ho otvorí aj pri ďalšom spustení.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čakať na odpoveď robota najviac:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keď robot na krok neodpovie do tohto času, automatické krokovanie sa zastaví.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tobrik::TProgramDialog</name>
    <message>
        <source>Nastavenie programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cesta k súboru programu, napr. /home/ja/metoda.py, alebo názov príkazu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať súbor programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program pre metódu Vlastný program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky súbory (*)|*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argumenty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>napr. metoda.py --hlbka 3 (slová ako v príkazovom riadku)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čakať na odpoveď najviac:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keď program neodpovie na požiadavku do tohto času, automatické krokovanie sa zastaví.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program sa spúšťa v priečinku svojho súboru. Tobrik mu posiela požiadavky na štandardný vstup a odpovede číta z jeho štandardného výstupu; čo píše na štandardný chybový výstup, ukazuje okno Výstup programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyskúšať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spustí program, pošle mu jednu požiadavku zo súčasného behu a ukáže jeho odpoveď. Beh sa nezmení.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program beží, čaká sa na jeho odpoveď (najviac %1 ms)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program odpovedal za %1 ms. Beh sa nezmenil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program to vzdal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpoveď programu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(program neposlal nijaký riadok)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štandardný chybový výstup programu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Požiadavka, ktorú program dostal:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
