<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>cashvale::ui::aboutwindow</name>
    <message>
        <source>Thank you for playing Ca$hvale.
Found a problem? Report it on the project&apos;s issue tracker, saying what you did and what you saw.</source>
        <translation>Danke, dass du Ca$hvale spielst.
Ein Fehler? Melde ihn im Issue-Tracker des Projekts und schreib dazu, was du getan und was du gesehen hast.</translation>
    </message>
    <message>
        <source>About  Ca$hvale</source>
        <translation>Über Ca$hvale</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::buywindow</name>
    <message>
        <source>How Many Shares?</source>
        <translation>Aktien kaufen</translation>
    </message>
    <message>
        <source>How many shares of </source>
        <translation>Wie viele Aktien von </translation>
    </message>
    <message>
        <source>at $</source>
        <translation>zu $</translation>
    </message>
    <message>
        <source>each</source>
        <translation>je Stück</translation>
    </message>
    <message>
        <source>do you wish to buy?   max.</source>
        <translation>willst du kaufen?   Max.</translation>
    </message>
    <message>
        <source>How many shares</source>
        <translation>Wie viele Aktien</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>How many shares of %1 at $%2 each do you wish to buy? max. %3</source>
        <translation>Wie viele Aktien von %1 zu je %2&#xa0;$ willst du kaufen? Höchstens %3</translation>
    </message>
    <message>
        <source>at $%1 each</source>
        <extracomment>The line around the price, in the order the language writes it (&quot;zu je %1 $&quot;). The English dialog keeps its three boxes in their places instead.</extracomment>
        <translation>zu je %1&#xa0;$</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::creditswindow</name>
    <message>
        <source>MAIN PROGRAMER %1</source>
        <translation>ENTWICKLUNG %1</translation>
    </message>
    <message>
        <source>CO PROGRAMER %1</source>
        <translation>MITARBEIT %1</translation>
    </message>
    <message>
        <source>SOUND GURU %1</source>
        <translation>SOUND-GURU %1</translation>
    </message>
    <message>
        <source>BETA TESTER %1</source>
        <translation>BETATEST %1</translation>
    </message>
    <message>
        <source>SPECIAL THANKS TO %1</source>
        <translation>BESONDEREN DANK AN %1</translation>
    </message>
    <message>
        <source>THE END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Thanks for playing Ca$hvale</source>
        <translation>Danke, dass du Ca$hvale spielst</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::filewindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::highscoreswindow</name>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>The ten best games</source>
        <translation>Die zehn besten Spiele</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bargeld</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>No game has ended yet.</source>
        <translation>Bisher ist noch kein Spiel zu Ende.</translation>
    </message>
    <message>
        <source>Part of the high-score file could not be read; only what could is shown.</source>
        <translation>Ein Teil der Bestenliste ließ sich nicht lesen; zu sehen ist nur, was lesbar war.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Esc: close</source>
        <translation>Esc: schließen</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>the newest game</source>
        <translation>das neueste Spiel</translation>
    </message>
    <message>
        <source>The newest game is in row %1.</source>
        <translation>Das neueste Spiel steht in Zeile %1.</translation>
    </message>
    <message>
        <source>The game you just played could not be kept in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the high-score file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>Die gerade gespielte Partie konnte nicht in „%1“ eingetragen werden: %2.</translation>
    </message>
    <message>
        <source>The game you just played did not rank among the ten best.</source>
        <translation>Die gerade gespielte Partie ist nicht unter den zehn besten.</translation>
    </message>
    <message>
        <source>Game over at objective %1</source>
        <translation>An Ziel %1 gescheitert</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Datum (UTC)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Partien</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Partien</translation>
    </message>
    <message>
        <source>Share of games won</source>
        <translation>Anteil gewonnener Partien</translation>
    </message>
    <message>
        <source>Best cash</source>
        <translation>Höchstes Bargeld</translation>
    </message>
    <message>
        <source>Longest game in days</source>
        <translation>Längste Partie in Tagen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Part of the statistics file could not be read; only what could is shown.</source>
        <translation>Ein Teil der Statistikdatei ließ sich nicht lesen; zu sehen ist nur, was lesbar war.</translation>
    </message>
    <message>
        <source>Clear &amp;High Scores</source>
        <translation>Bestenliste &amp;leeren</translation>
    </message>
    <message>
        <source>Clear &amp;Statistics</source>
        <translation>&amp;Statistik leeren</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share of the games, %1 a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The high scores could not be cleared in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>Die Bestenliste in „%1“ ließ sich nicht leeren: %2.</translation>
    </message>
    <message>
        <source>The statistics could not be cleared in &quot;%1&quot;: %2.</source>
        <translation>Die Statistik in „%1“ ließ sich nicht leeren: %2.</translation>
    </message>
    <message>
        <source>The game you just played could not be counted in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the statistics file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>Die gerade gespielte Partie konnte nicht in „%1“ gezählt werden: %2.</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::howtowindow</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Esc: close    Up, Down, Page Up, Page Down: scroll</source>
        <translation>Esc: schließen    ↑, ↓, Bild↑, Bild↓: blättern</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::mainwindow</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Unternehmen</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Vortag</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verk.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Double-click a company for its price history</source>
        <translation>Doppelklick auf ein Unternehmen zeigt seinen Kursverlauf</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>BARGELD</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>DEPOT</translation>
    </message>
    <message>
        <source>Days Left</source>
        <translation>Tage übrig</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;View </source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Objective</source>
        <translation>&amp;Ziel</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>&amp;Get Loan</source>
        <translation>Kredit &amp;aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Pay Loan</source>
        <translation>Kredit &amp;zurückzahlen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über…</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Next &amp;Day</source>
        <translation>Nächster &amp;Tag</translation>
    </message>
    <message>
        <source>&amp;Worth</source>
        <translation>&amp;Vermögen</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::pricechart</name>
    <message>
        <source>%1, no days</source>
        <translation>%1, keine Tage</translation>
    </message>
    <message>
        <source>%1, %2 %3: %4; now %5</source>
        <translation>%1, %2 %3: %4; jetzt %5</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>; split on day %1</source>
        <translation>; Aktiensplit an Tag %1</translation>
    </message>
    <message>
        <source>; %1 splits, the last on day %2</source>
        <translation>; %1 Aktiensplits, der letzte an Tag %2</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Kursdiagramm</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::pricehistorywindow</name>
    <message>
        <source>3 for 1</source>
        <translation>3 für 1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Price history table</source>
        <translation>Kurstabelle</translation>
    </message>
    <message>
        <source>&amp;Table view</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Show the prices as a table instead of a chart</source>
        <translation>Zeigt die Kurse als Tabelle statt als Diagramm</translation>
    </message>
    <message>
        <source>Up, Down: previous, next stock    Esc: close</source>
        <translation>↑, ↓: vorige, nächste Aktie    Esc: schließen</translation>
    </message>
    <message>
        <source>Price History: %1</source>
        <translation>Kursverlauf: %1</translation>
    </message>
    <message>
        <source>You hold %1 shares, worth %2</source>
        <translation>Du besitzt %1 Aktien im Wert von %2</translation>
    </message>
    <message>
        <source>&amp;Chart view</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>Show the prices as a chart instead of a table</source>
        <translation>Zeigt die Kurse als Diagramm statt als Tabelle</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::worthchart</name>
    <message>
        <source>Your worth, no days</source>
        <translation>Dein Vermögen, keine Tage</translation>
    </message>
    <message>
        <source>Your worth, %1 %2 from day %3: %4; now %5</source>
        <extracomment>%1 is the number of days, %2 &quot;day&quot; or &quot;days&quot;, %3 the first day&apos;s number, %4 the worth listed, %5 the latest.</extracomment>
        <translation>Dein Vermögen, %1 %2 ab Tag %3: %4; jetzt %5</translation>
    </message>
    <message>
        <source>; objective %1 reached on day %2</source>
        <translation>; Ziel %1 an Tag %2 erreicht</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Worth chart</source>
        <translation>Vermögensdiagramm</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::worthwindow</name>
    <message>
        <source>Objective %1 reached</source>
        <translation>Ziel %1 erreicht</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Show your worth as a chart instead of a table</source>
        <translation>Zeigt dein Vermögen als Diagramm statt als Tabelle</translation>
    </message>
    <message>
        <source>Show your worth as a table instead of a chart</source>
        <translation>Zeigt dein Vermögen als Tabelle statt als Diagramm</translation>
    </message>
    <message>
        <source>Your Worth</source>
        <translation>Dein Vermögen</translation>
    </message>
    <message>
        <source>Your worth at the start of each day</source>
        <translation>Dein Vermögen zu Beginn jedes Tages</translation>
    </message>
    <message>
        <source>Cash plus stock value, less what you owe the bank</source>
        <translation>Bargeld plus Depot, abzüglich deiner Schulden bei der Bank</translation>
    </message>
    <message>
        <source>Worth table</source>
        <translation>Vermögenstabelle</translation>
    </message>
    <message>
        <source>Esc: close</source>
        <translation>Esc: schließen</translation>
    </message>
    <message>
        <source>Loaded on day %1: a saved game keeps no earlier days.</source>
        <extracomment>%1 is the day of the whole game the saved game was loaded on.</extracomment>
        <translation>An Tag %1 geladen: Ein Spielstand enthält keine früheren Tage.</translation>
    </message>
    <message>
        <source>This game is over: it stays here until the next game&apos;s first day.</source>
        <translation>Dieses Spiel ist vorbei: Es bleibt hier bis zum ersten Tag des nächsten Spiels.</translation>
    </message>
</context>
<context>
    <name>howto</name>
    <message>
        <source>What the game is</source>
        <translation>Worum es geht</translation>
    </message>
    <message>
        <source>Ca$hvale is a stock-market game. You start with no cash, borrow from the bank and trade %1 industrial stocks, whose prices move once a day.</source>
        <translation>Ca$hvale ist ein Börsenspiel. Du fängst ohne Bargeld an, leihst dir Geld bei der Bank und handelst mit %1 Industrieaktien, deren Kurse sich einmal am Tag bewegen.</translation>
    </message>
    <message>
        <source>The objectives</source>
        <translation>Die Ziele</translation>
    </message>
    <message>
        <source>Each objective asks for cash in hand, with your loan paid back, when its days run out:</source>
        <translation>Jedes Ziel verlangt Bargeld in der Hand, den Kredit zurückgezahlt, wenn seine Tage abgelaufen sind:</translation>
    </message>
    <message>
        <source>Objective %1: $%2 in %3 days.</source>
        <translation>Ziel %1: %2&#xa0;$ in %3 Tagen.</translation>
    </message>
    <message>
        <source>Only cash counts: shares you still hold then count for nothing, so sell them in time. %1 tells you the objective you are at, and %2 on the board counts down.</source>
        <translation>Nur Bargeld zählt: Aktien, die du dann noch hältst, zählen nichts, also verkaufe sie rechtzeitig. %1 sagt dir, bei welchem Ziel du bist, und „%2“ auf dem Spielfeld zählt herunter.</translation>
    </message>
    <message>
        <source>Meeting an objective starts the next one with your cash and shares; meeting the last wins the game, and missing any one ends it.</source>
        <translation>Erreichst du ein Ziel, beginnt das nächste mit deinem Bargeld und deinen Aktien; mit dem letzten gewinnst du das Spiel, und verfehlst du eines, ist es vorbei.</translation>
    </message>
    <message>
        <source>On meeting objective %1 you pay $%2 for your new car.</source>
        <translation>Mit Ziel %1 bezahlst du %2&#xa0;$ für dein neues Auto.</translation>
    </message>
    <message>
        <source>The bank</source>
        <translation>Die Bank</translation>
    </message>
    <message>
        <source>%1 lends you a fixed sum, and %2 pays it back with interest. You can have one loan at a time. A loan still open when the days run out ends the game, whatever your cash, so pay it back before then: you need more cash than you owe.</source>
        <translation>%1 leiht dir eine feste Summe, und %2 zahlt sie mit Zinsen zurück. Du kannst nur einen Kredit zugleich haben. Ist er noch offen, wenn die Tage ablaufen, ist das Spiel vorbei, wie viel Bargeld du auch hast; zahle ihn also vorher zurück: Dafür brauchst du mehr Bargeld, als du schuldest.</translation>
    </message>
    <message>
        <source>Objective %1: the bank lends $%2 and takes back $%3, $%4 of it interest.</source>
        <translation>Ziel %1: Die Bank leiht dir %2&#xa0;$ und bekommt %3&#xa0;$ zurück, davon %4&#xa0;$ Zinsen.</translation>
    </message>
    <message>
        <source>Prices and the board</source>
        <translation>Kurse und Spielfeld</translation>
    </message>
    <message>
        <source>%1 is yesterday&apos;s price, %2 today&apos;s, %3 the move between them, and %4 how many shares you hold. %5 is your money, %6 what your shares are worth now.</source>
        <translation>„%1“ ist der Kurs von gestern, „%2“ der von heute, „%3“ der Unterschied, und „%4“ zeigt, wie viele Aktien du hältst. „%5“ ist dein Geld, „%6“ das, was deine Aktien jetzt wert sind.</translation>
    </message>
    <message>
        <source>Double-click a company, or press Enter on it, for its price history.</source>
        <translation>Ein Doppelklick auf ein Unternehmen, oder die Eingabetaste darauf, zeigt seinen Kursverlauf.</translation>
    </message>
    <message>
        <source>Splits</source>
        <translation>Aktiensplits</translation>
    </message>
    <message>
        <source>A stock priced above $%1 splits %2 for 1 at the next day: its price is divided by %2, and your shares of it are multiplied by %2, so your holding keeps its worth.</source>
        <translation>Eine Aktie über %1&#xa0;$ wird am nächsten Tag %2 zu 1 gesplittet: Ihr Kurs wird durch %2 geteilt und deine Aktien davon mit %2 malgenommen, dein Bestand behält also seinen Wert.</translation>
    </message>
    <message>
        <source>Buying and selling</source>
        <translation>Kaufen und verkaufen</translation>
    </message>
    <message>
        <source>Choose a symbol in the %1 list, type how many shares and press Enter; the box shows the most your cash pays for. Choosing a symbol in the %2 list sells all your shares of it at once, at today&apos;s price.</source>
        <translation>Wähle ein Symbol in der Liste „%1“, tippe die Anzahl der Aktien und drücke die Eingabetaste; das Fenster zeigt, wie viele dein Bargeld höchstens bezahlt. Ein Symbol in der Liste „%2“ verkauft sofort alle deine Aktien davon, zum heutigen Kurs.</translation>
    </message>
    <message>
        <source>Saving and loading</source>
        <translation>Speichern und laden</translation>
    </message>
    <message>
        <source>%1 (%2) keeps the game in a file, and %3 (%4) takes it up again on the same day, at the same objective.</source>
        <translation>%1 (%2) legt das Spiel in einer Datei ab, und %3 (%4) nimmt es am selben Tag und beim selben Ziel wieder auf.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Every game that ends, won or over, goes on the table of the %1 best (%2). A win ranks first, then the higher objective, then more cash. A game you leave by quitting is not kept.</source>
        <translation>Jedes Spiel, das endet, gewonnen oder verloren, kommt in die Liste der %1 besten (%2). Ein Sieg steht vorn, dann das höhere Ziel, dann mehr Bargeld. Ein Spiel, das du durch Beenden verlässt, wird nicht aufgenommen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>%1: this help. Tab and Shift+Tab move around the board, and the arrow keys choose a row in a list. Space or Enter on the picture, or %2, is the next day.</source>
        <translation>%1: diese Anleitung. Tab und Umschalt+Tab bewegen dich über das Spielfeld, die Pfeiltasten wählen eine Zeile in einer Liste. Leertaste oder Eingabetaste auf dem Bild, oder %2, ist der nächste Tag.</translation>
    </message>
    <message>
        <source>%1: a new game. %2 or %3: quit. Esc closes a window; here the arrow keys, Page Up, Page Down, Home and End scroll.</source>
        <translation>%1: ein neues Spiel. %2 oder %3: beenden. Esc schließt ein Fenster; hier blättern die Pfeiltasten, Bild↑, Bild↓, Pos1 und Ende.</translation>
    </message>
    <message>
        <source>Each click on the picture at the right of the board, or %1, is a new day: every price moves up or down by a few dollars, more in some sectors than in others, and a day is counted off.</source>
        <translation>Jeder Klick auf das Bild rechts auf dem Spielfeld, oder %1, ist ein neuer Tag: Jeder Kurs steigt oder fällt um ein paar Dollar, in manchen Branchen mehr als in anderen, und ein Tag wird abgezogen.</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>                                      Welcome to Ca$hvale<byte value="xd"/>
                                                 Version 1.1<byte value="xd"/>
                                     Created By: Quorvane<byte value="xd"/>
<byte value="xd"/>
You are a ca$hvale investor.  You now need to prove yourslef.  Aquire a loan from the bank, and make $2000 dolars after paying back your loan. You have 100 days.</source>
        <extracomment>The note at the start of every game. The first three lines are centred with blanks.</extracomment>
        <translation>                                Willkommen bei Ca$hvale
                                                 Version 1.1
                                  Ein Spiel von Quorvane

Du bist Anleger in Ca$hvale. Jetzt musst du zeigen, was du kannst. Nimm bei der Bank einen Kredit auf und hab am Ende 2000&#xa0;$ in bar, nachdem du ihn zurückgezahlt hast. Du hast 100 Tage Zeit.</translation>
    </message>
    <message>
        <source>You only have 1 day left be sure you have enouph money in cash to meet your objective.</source>
        <translation>Dir bleibt nur noch 1 Tag. Sorg dafür, dass du genug Bargeld hast, um dein Ziel zu erreichen.</translation>
    </message>
    <message>
        <source>Your objective is to get $2000 in cash, after paying back your loan, to prove yourself.  You will have 100 days.</source>
        <translation>Dein Ziel: 2000&#xa0;$ in bar, nachdem du deinen Kredit zurückgezahlt hast – zeig, was du kannst! Du hast 100 Tage Zeit.</translation>
    </message>
    <message>
        <source>Your objective is to get $10000 in cash, after paying back your loan, for your new car.  You will have 150 days.</source>
        <translation>Dein Ziel: 10.000&#xa0;$ in bar für dein neues Auto, nachdem du deinen Kredit zurückgezahlt hast. Du hast 150 Tage Zeit.</translation>
    </message>
    <message>
        <source>Your objective is to get $50000 in cash, after paying back your loan, for your a downpayment on your new house.  You will have 200 days.</source>
        <translation>Dein Ziel: 50.000&#xa0;$ in bar für die Anzahlung auf dein neues Haus, nachdem du deinen Kredit zurückgezahlt hast. Du hast 200 Tage Zeit.</translation>
    </message>
    <message>
        <source>Your objective is to </source>
        <extracomment>The objective of a level the game does not know; never reached in play.</extracomment>
        <translation>Dein Ziel: </translation>
    </message>
    <message>
        <source>Congratulations you have met objective #1<byte value="xd"/>
You now must make $10,000 for a new car.  You will have 150 days.</source>
        <translation>Glückwunsch, du hast Ziel Nr.&#xa0;1 erreicht!
Jetzt brauchst du 10.000&#xa0;$ für ein neues Auto. Du hast 150 Tage Zeit.</translation>
    </message>
    <message>
        <source>Congratulations you have met objective #2<byte value="xd"/>
You now must make $50,000 for a downpayment on your new house. You will have 200 days.</source>
        <translation>Glückwunsch, du hast Ziel Nr.&#xa0;2 erreicht!
Jetzt brauchst du 50.000&#xa0;$ für die Anzahlung auf dein neues Haus. Du hast 200 Tage Zeit.</translation>
    </message>
    <message>
        <source>Sorry you have not met your objective.<byte value="xd"/>
GAME OVER<byte value="xd"/>
<byte value="xd"/>
Do you wish to play again?</source>
        <translation>Schade, du hast dein Ziel nicht erreicht.
SPIEL VORBEI

Willst du noch einmal spielen?</translation>
    </message>
    <message>
        <source>Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with more levels.</source>
        <translation>Herzlichen Glückwunsch, du hast diese Version von Ca$hvale geschafft!!! Halte Ausschau nach einer neuen Version mit mehr Levels.</translation>
    </message>
    <message>
        <source>You already have a loan. You have to pay back your first loan before you can get another.</source>
        <translation>Du hast schon einen Kredit. Zahl ihn erst zurück, bevor du einen neuen aufnimmst.</translation>
    </message>
    <message>
        <source>Because of your poor credit you can only be authorised for a $%1 loan.<byte value="xd"/>
Remember to pay it back before your days run out.</source>
        <extracomment>%1 is the loan in dollars, digits only.</extracomment>
        <translation>Wegen deiner schlechten Bonität bekommst du nur einen Kredit über %1&#xa0;$.
Denk daran, ihn zurückzuzahlen, bevor deine Tage um sind.</translation>
    </message>
    <message>
        <source>The largest loan you qualify for is $%1<byte value="xd"/>
Remember to pay it back before your days run out.</source>
        <extracomment>%1 is the loan in dollars, digits only.</extracomment>
        <translation>Mehr als %1&#xa0;$ Kredit gibt dir die Bank nicht.
Denk daran, ihn zurückzuzahlen, bevor deine Tage um sind.</translation>
    </message>
    <message>
        <source>You dont have a loan to pay back.</source>
        <translation>Du hast keinen Kredit, den du zurückzahlen müsstest.</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money to pay back you loan with intrest ($%1).</source>
        <extracomment>%1 is the repayment in dollars, digits only.</extracomment>
        <translation>Du hast nicht genug Geld, um deinen Kredit mit Zinsen (%1&#xa0;$) zurückzuzahlen.</translation>
    </message>
    <message>
        <source>After intrest you owe the bank $%1<byte value="xd"/>
Are you ready to pay back your loan?</source>
        <extracomment>%1 is the repayment in dollars, digits only.</extracomment>
        <translation>Mit Zinsen schuldest du der Bank %1&#xa0;$.
Willst du deinen Kredit jetzt zurückzahlen?</translation>
    </message>
    <message>
        <source>This stock has no price to buy at.</source>
        <translation>Diese Aktie hat keinen Kurs, zu dem du kaufen könntest.</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money.</source>
        <translation>Du hast nicht genug Geld.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Willst du das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <extracomment>A file name the save or load window cannot use.</extracomment>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: record %2 would hold %3, which is not a whole number.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 the value.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Datensatz %2 bekäme %3, und das ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: record %2 would hold %3, too large to save exactly.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 the value.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Datensatz %2 bekäme %3, zu groß, um es genau zu speichern.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the value of record %2 is too long for it.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Der Wert für Datensatz %2 ist zu lang dafür.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the game holds a value the file cannot keep.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Das Spiel enthält einen Wert, den die Datei nicht fassen kann.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the folder does not exist.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Den Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the file is too short to hold a saved game.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Die Datei ist zu kurz für einen Spielstand.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds a value of unknown type %3.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 a number.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Datensatz %2 enthält einen Wert des unbekannten Typs %3.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the value in record %2 is cut off.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Der Wert in Datensatz %2 ist abgeschnitten.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 does not hold a whole number.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Datensatz %2 enthält keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds fewer than 0 shares.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Datensatz %2 enthält weniger als 0 Aktien.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the day count is below 1.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Die Zahl der Tage liegt unter 1.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: it is not a saved game.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Das ist kein Spielstand.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: there is no such file.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>„%1“ kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: &quot;%2&quot; is a link that another user made in a shared folder, and it is not followed.</source>
        <extracomment>%1 is the file name, %2 the link.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: „%2“ ist eine Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat, und ihr wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file &quot;%2&quot; belongs to another user.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Die Zwischendatei „%2“ gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file&apos;s name &quot;%2&quot; is taken by something that is not a regular file.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Den Namen der Zwischendatei „%2“ belegt etwas, das keine normale Datei ist.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file &quot;%2&quot; has another name too.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Die Zwischendatei „%2“ hat noch einen weiteren Namen.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another copy of the game is saving it.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Ein anderes laufendes Ca$hvale speichert gerade in diese Datei.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it is not a regular file.</source>
        <extracomment>%1 is the file name: a device, a pipe or the like.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Das ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds a whole number too large to load exactly.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Datensatz %2 enthält eine ganze Zahl, die zu groß ist, um sie genau zu laden.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: &quot;%2&quot; is a link that another user made in a shared folder, and it is not followed.</source>
        <extracomment>%1 is the file name, %2 the link.</extracomment>
        <translation>„%1“ kann nicht geladen werden: „%2“ ist eine Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat, und ihr wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: it is not a regular file.</source>
        <extracomment>%1 is the file name: a device, a pipe or the like.</extracomment>
        <translation>„%1“ kann nicht geladen werden: Das ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Willst du wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high scores? The statistics stay.</source>
        <extracomment>Asked in the high-score window before the ten best games are emptied.</extracomment>
        <translation>Willst du die Bestenliste wirklich leeren? Die Statistik bleibt.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the statistics? The high scores stay.</source>
        <extracomment>Asked in the high-score window before the statistics are set back to no games.</extracomment>
        <translation>Willst du die Statistik wirklich leeren? Die Bestenliste bleibt.</translation>
    </message>
</context>
</TS>
