<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quintavo [OPTION]
Quintavo, a video poker game with a jolly, a magic number, a jackpot and a
double-up game. With no option it opens its first window, where the magic
number is picked; the whole game is then played with the mouse or the keys.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit

Any other argument is refused (exit status 2). Without a display the game
says so in one line and ends with status 3; when the system refuses it
memory or a thread (a limit such as ulimit -v), with status 1. The exact
odds of the game are given by quintavo-odds.
</source>
        <translation>Aufruf: quintavo [OPTION]
Quintavo, ein Videopoker mit Joker, magischer Zahl, Jackpot und einem
Verdopplungsspiel. Ohne Option öffnet es sein erstes Fenster, in dem die
magische Zahl gewählt wird; danach wird das ganze Spiel mit der Maus oder
den Tasten gespielt.

Optionen:
  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Jedes andere Argument wird abgelehnt (Exit-Status 2). Ohne Bildschirm sagt
das Spiel dies in einer Zeile und endet mit Status 3; verweigert ihm das
System Speicher oder einen Thread (eine Grenze wie ulimit -v), mit Status 1.
Die genauen Gewinnchancen des Spiels berechnet quintavo-odds.
</translation>
    </message>
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo: unerwartetes Argument %1; siehe quintavo --help</translation>
    </message>
</context>
<context>
    <name>quintavo::CoachWindow</name>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Compact coach or full coach</source>
        <translation>Kompakter oder voller Trainer</translation>
    </message>
    <message>
        <source>Switch between the full coach and a compact one over the table&apos;s title picture</source>
        <translation>Wechselt zwischen dem vollen Trainer und einem kompakten über dem Titelbild des Tischs</translation>
    </message>
    <message>
        <source>Chart of %1 lines</source>
        <translation>Tabelle mit %1 Zeilen</translation>
    </message>
    <message>
        <source>Strategy chart the coach follows</source>
        <translation>Strategietabelle, der der Trainer folgt</translation>
    </message>
    <message>
        <source>The strategy chart whose line the coach shows: the longer, the closer to the best hold</source>
        <translation>Die Strategietabelle, deren Zeile der Trainer zeigt: je länger, desto näher am besten Halten</translation>
    </message>
    <message>
        <source>per point bet</source>
        <translation>pro Punkt Einsatz</translation>
    </message>
    <message>
        <source>Show the points of the holds per point bet instead of for the bet of the hand</source>
        <translation>Zeigt die Punkte je Halten pro Punkt Einsatz statt für den Einsatz der Hand</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Mistake record</source>
        <translation>Fehlerliste</translation>
    </message>
    <message>
        <source>Risk by bet</source>
        <translation>Risiko je Einsatz</translation>
    </message>
    <message>
        <source>Chance that the game ends, by bet</source>
        <translation>Wahrscheinlichkeit, dass das Spiel endet, je Einsatz</translation>
    </message>
    <message>
        <source>bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>ends within 100 hands</source>
        <translation>endet in 100 Händen</translation>
    </message>
    <message>
        <source>ends before doubling</source>
        <translation>endet vor Verdopplung</translation>
    </message>
    <message>
        <source>Mistakes of the session, oldest first</source>
        <translation>Fehler der Sitzung, älteste zuerst</translation>
    </message>
    <message>
        <source>keep</source>
        <translation>halten</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>winning lines, %</source>
        <translation>Gewinne, %</translation>
    </message>
    <message>
        <source>Holds of the mistake opened, best first</source>
        <translation>Halten des geöffneten Fehlers, bestes zuerst</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>Geben…</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Tauschen…</translation>
    </message>
    <message>
        <source>The cards are being dealt: the holds are ranked once all five are shown.</source>
        <translation>Die Karten werden gegeben: das Halten wird bewertet, sobald alle fünf offen liegen.</translation>
    </message>
    <message>
        <source>Back at the table: credit %1.</source>
        <translation>Zurück am Tisch: Guthaben %1.</translation>
    </message>
    <message>
        <source>%1 points per point bet expected, %2</source>
        <translation>%1 Punkte erwartet pro Punkt Einsatz, %2</translation>
    </message>
    <message>
        <source>%1 points below the best hold for the jackpot of %2 at bet %3 (with none, it is the best)</source>
        <translation>%1 Punkte unter dem besten Halten wegen des Jackpots von %2 bei Einsatz %3 (ohne Jackpot ist es das beste)</translation>
    </message>
    <message>
        <source>%1 points below the best hold: a deal the chart does not fit</source>
        <translation>%1 Punkte unter dem besten Halten: ein Blatt, das die Tabelle nicht trifft</translation>
    </message>
    <message>
        <source>Strategy chart of %1 lines, line %2: %3, %4; %5</source>
        <translation>Strategietabelle mit %1 Zeilen, Zeile %2: %3, %4; %5</translation>
    </message>
    <message>
        <source>Low %1, High %2 points on average against taking the stake now</source>
        <translation>Tief %1, Hoch %2 Punkte im Mittel gegenüber dem Nehmen des Einsatzes jetzt</translation>
    </message>
    <message>
        <source>Best: Take. %1.</source>
        <translation>Am besten: Nehmen. %1.</translation>
    </message>
    <message>
        <source>Best: Low. %1.</source>
        <translation>Am besten: Tief. %1.</translation>
    </message>
    <message>
        <source>Best: High. %1.</source>
        <translation>Am besten: Hoch. %1.</translation>
    </message>
    <message>
        <source>½ on the odd stake of %1 loses its odd point.</source>
        <translation>½ beim ungeraden Einsatz von %1 verliert den ungeraden Punkt.</translation>
    </message>
    <message>
        <source>The chance that the game ends: between hands</source>
        <translation>Die Wahrscheinlichkeit, dass das Spiel endet: zwischen den Händen</translation>
    </message>
    <message>
        <source>Bet %1: game over within %2 hands %3, before %4 %5</source>
        <translation>Einsatz %1: Spielende in %2 Händen %3, vor %4 %5</translation>
    </message>
    <message>
        <source>At bet %1 the game ends within %2 hands with a chance of %3, and before the credit reaches %4 with a chance of %5; bet %6 ends it least often for the same growth</source>
        <translation>Bei Einsatz %1 endet das Spiel in %2 Händen mit einer Wahrscheinlichkeit von %3 und bevor das Guthaben %4 erreicht mit %5; Einsatz %6 beendet es bei gleichem Zuwachs am seltensten</translation>
    </message>
    <message>
        <source>bet %1, ends the game least often for the same growth</source>
        <translation>Einsatz %1, beendet das Spiel bei gleichem Zuwachs am seltensten</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>Einsatz %1</translation>
    </message>
    <message>
        <source>ends within %1 hands: %2</source>
        <translation>endet in %1 Händen: %2</translation>
    </message>
    <message>
        <source>ends before the credit reaches %1: %2</source>
        <translation>endet, bevor das Guthaben %1 erreicht: %2</translation>
    </message>
    <message>
        <source>No hand drawn yet.</source>
        <translation>Noch keine Hand gespielt.</translation>
    </message>
    <message>
        <source>%1 % of perfect play: the holds gave up %2 of %3 points expected. Mistakes: %4, major: %5 (costing %6 or more per point bet).</source>
        <translation>%1 % des perfekten Spiels: das Halten gab %2 von %3 erwarteten Punkten ab. Fehler: %4, schwere: %5 (ab %6 pro Punkt Einsatz).</translation>
    </message>
    <message>
        <source>chart line %1</source>
        <translation>Tabellenzeile %1</translation>
    </message>
    <message>
        <source>no chart line</source>
        <translation>keine Tabellenzeile</translation>
    </message>
    <message>
        <source>Hand %1 (bet %2): %3 | kept %4 = %5, best %6 = %7, cost %8 (%9 per point bet), %10, %11</source>
        <translation>Hand %1 (Einsatz %2): %3 | gehalten %4 = %5, bestes %6 = %7, Kosten %8 (%9 pro Punkt Einsatz), %10, %11</translation>
    </message>
    <message>
        <source>major</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>5K</source>
        <extracomment>Two-letter short names of the paytable&apos;s lines in the holds list: five of a kind, royal flush, straight flush, four of a kind, full house, flush, straight, three of a kind, two pairs, jacks or better.</extracomment>
        <translation>5L</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4L</translation>
    </message>
    <message>
        <source>FH</source>
        <translation>FH</translation>
    </message>
    <message>
        <source>Fl</source>
        <translation>Fl</translation>
    </message>
    <message>
        <source>St</source>
        <translation>St</translation>
    </message>
    <message>
        <source>3K</source>
        <translation>DR</translation>
    </message>
    <message>
        <source>2P</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>JB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>seven (neutral)</source>
        <translation>Sieben (neutral)</translation>
    </message>
    <message>
        <source>loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>jolly (x3)</source>
        <translation>Joker (x3)</translation>
    </message>
    <message>
        <source>bad jolly</source>
        <translation>böser Joker</translation>
    </message>
    <message>
        <source>stake after, expected</source>
        <translation>Einsatz danach, erwartet</translation>
    </message>
    <message>
        <source>credit after, expected</source>
        <translation>Guthaben danach, erwartet</translation>
    </message>
    <message>
        <source>jackpot after, expected</source>
        <translation>Jackpot danach, erwartet</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>kein Gewinn</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>no winning line</source>
        <translation>keine Gewinnhand</translation>
    </message>
    <message>
        <source>%1; any win %2 %</source>
        <translation>%1; irgendein Gewinn %2 %</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>keine: fünf tauschen</translation>
    </message>
    <message>
        <source>change all five cards</source>
        <translation>alle fünf Karten tauschen</translation>
    </message>
    <message>
        <source>keep all five cards</source>
        <translation>alle fünf Karten halten</translation>
    </message>
    <message>
        <source>keep %1</source>
        <translation>halte %1</translation>
    </message>
    <message>
        <source>Quintavo coach</source>
        <translation>Quintavo-Trainer</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>closes the coach (when a click gave it the keys)</source>
        <translation>schließt den Trainer (wenn ein Klick ihm die Tastatur gab)</translation>
    </message>
    <message>
        <source>Holds, best first</source>
        <translation>Auswahlen, die beste zuerst</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Double-up calls</source>
        <translation>Ansagen beim Verdoppeln</translation>
    </message>
    <message>
        <source>Warn me before drawing to a hold that is not the best</source>
        <translation>Warnen, wenn ich nicht mit der besten Auswahl tausche</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Double-up</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Berechnung läuft…</translation>
    </message>
    <message>
        <source>After the draw</source>
        <translation>Nach dem Tauschen</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Wähle deine Karten</translation>
    </message>
    <message>
        <source>Waiting for a deal</source>
        <translation>Warten auf eine Hand</translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation>Trainer: %1</translation>
    </message>
    <message>
        <source>the best</source>
        <translation>die beste</translation>
    </message>
    <message>
        <source>%1 points less than the best</source>
        <translation>%1 Punkte weniger als die beste</translation>
    </message>
    <message>
        <source>%1 points expected, %2</source>
        <translation>%1 Punkte erwartet, %2</translation>
    </message>
    <message>
        <source>Rank %1 of %2</source>
        <translation>Rang %1 von %2</translation>
    </message>
    <message>
        <source>, your hold</source>
        <translation>, deine Auswahl</translation>
    </message>
    <message>
        <source>The holds are ranked once a deal&apos;s five cards are shown.</source>
        <translation>Die Auswahlen werden bewertet, sobald die fünf Karten einer Hand aufgedeckt sind.</translation>
    </message>
    <message>
        <source>Your hold: %1 — rank %2 of %3, </source>
        <translation>Deine Auswahl: %1 — Rang %2 von %3, </translation>
    </message>
    <message>
        <source>Your hold: %1, rank %2 of %3, </source>
        <translation>Deine Auswahl: %1, Rang %2 von %3, </translation>
    </message>
    <message>
        <source>costs %1 points against the best</source>
        <translation>kostet %1 Punkte gegenüber der besten</translation>
    </message>
    <message>
        <source>under %1 points less than the best</source>
        <translation>weniger als %1 Punkte unter der besten</translation>
    </message>
    <message>
        <source>%1: %2 (%)</source>
        <translation>%1: %2 (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>agrees with the best hold</source>
        <translation>stimmt mit der besten Auswahl überein</translation>
    </message>
    <message>
        <source>the best hold is worth %1 points more</source>
        <translation>die beste Auswahl ist %1 Punkte mehr wert</translation>
    </message>
    <message>
        <source>Chart line %1: %2, %3 (%4)</source>
        <translation>Tabellenzeile %1: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Chart line %1: %2, %3; %4</source>
        <translation>Tabellenzeile %1: %2, %3; %4</translation>
    </message>
    <message>
        <source>Not the best hold: it costs %1 points (best: %2). Press Change again to draw anyway.</source>
        <translation>Nicht die beste Auswahl: Sie kostet %1 Punkte (beste: %2). Drücke noch einmal Tauschen, um trotzdem zu tauschen.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Best hold.</source>
        <translation>Beste Auswahl.</translation>
    </message>
    <message>
        <source>Your hold cost %1 points; best was %2.</source>
        <translation>Deine Auswahl kostete %1 Punkte; die beste war %2.</translation>
    </message>
    <message>
        <source>%1, paid %2</source>
        <translation>%1, ausgezahlt %2</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>%1 against %2 expected: luck %3 points.</source>
        <translation>%1 gegenüber %2 erwartet: Glück %3 Punkte.</translation>
    </message>
    <message>
        <source>Stake %1, credit %2, jackpot %3</source>
        <translation>Einsatz %1, Guthaben %2, Jackpot %3</translation>
    </message>
    <message>
        <source>; turned %1</source>
        <translation>; aufgedeckt %1</translation>
    </message>
    <message>
        <source>%1, %2: no call now</source>
        <translation>%1, %2: jetzt keine Ansage</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, %2: %3 %</source>
        <translation>%1, %2: %3 %</translation>
    </message>
    <message>
        <source>%1, %2: %3 points</source>
        <translation>%1, %2: %3 Punkte</translation>
    </message>
    <message>
        <source>&lt; %1 %</source>
        <translation>&lt; %1 %</translation>
    </message>
    <message>
        <source>Hands played %1</source>
        <translation>Gespielte Hände %1</translation>
    </message>
    <message>
        <source>Hands played: %1</source>
        <translation>Gespielte Hände: %1</translation>
    </message>
    <message>
        <source>Best holds %1</source>
        <translation>Beste Auswahlen %1</translation>
    </message>
    <message>
        <source>Holds equal to the best: %1 of %2</source>
        <translation>Auswahlen so gut wie die beste: %1 von %2</translation>
    </message>
    <message>
        <source>Cost of the others %1</source>
        <translation>Kosten der übrigen %1</translation>
    </message>
    <message>
        <source>Total cost of the other holds: %1 points</source>
        <translation>Gesamtkosten der übrigen Auswahlen: %1 Punkte</translation>
    </message>
    <message>
        <source>Won %1 / expected %2</source>
        <translation>Gewonnen %1 / erwartet %2</translation>
    </message>
    <message>
        <source>Points won: %1, against %2 expected</source>
        <translation>Gewonnene Punkte: %1, gegenüber %2 erwartet</translation>
    </message>
    <message>
        <source>Jackpots %1 (%2 points)</source>
        <translation>Jackpots %1 (%2 Punkte)</translation>
    </message>
    <message>
        <source>Jackpots paid: %1, %2 points</source>
        <translation>Ausgezahlte Jackpots: %1, %2 Punkte</translation>
    </message>
    <message>
        <source>Biggest win %1</source>
        <translation>Höchster Gewinn %1</translation>
    </message>
    <message>
        <source>Biggest win: %1</source>
        <translation>Höchster Gewinn: %1</translation>
    </message>
    <message>
        <source>Credit over time: no hand yet</source>
        <translation>Guthaben im Verlauf: noch keine Hand</translation>
    </message>
    <message>
        <source>Credit over time: from %1 to %2 over %3 hands, lowest %4, highest %5</source>
        <translation>Guthaben im Verlauf: von %1 auf %2 in %3 Händen, niedrigster %4, höchster %5</translation>
    </message>
    <message>
        <source>credit over time</source>
        <translation>Guthaben im Verlauf</translation>
    </message>
</context>
<context>
    <name>quintavo::PracticeWindow</name>
    <message>
        <source>under %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <source>Quintavo practice</source>
        <translation>Quintavo: Übung</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>1 to 5 hold, Enter confirms, R closes</source>
        <translation>1–5 halten, Eingabe bestätigt, R schließt</translation>
    </message>
    <message>
        <source>Magic number</source>
        <translation>Magische Zahl</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Jackpot pool</source>
        <translation>Jackpot-Stand</translation>
    </message>
    <message>
        <source>&amp;Magic number</source>
        <translation>&amp;Magische Zahl</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Einsatz</translation>
    </message>
    <message>
        <source>&amp;Jackpot pool</source>
        <translation>&amp;Jackpot-Stand</translation>
    </message>
    <message>
        <source>Lines you missed come back</source>
        <translation>Verfehlte Zeilen kommen wieder</translation>
    </message>
    <message>
        <source>Random deals</source>
        <translation>Zufällige Hände</translation>
    </message>
    <message>
        <source>One chart line</source>
        <translation>Eine Zeile der Tabelle</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>Chart line to drill</source>
        <translation>Zu übende Zeile der Tabelle</translation>
    </message>
    <message>
        <source>&amp;Deals</source>
        <translation>&amp;Hände</translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>keine: alle fünf tauschen</translation>
    </message>
    <message>
        <source>all five cards</source>
        <translation>alle fünf Karten</translation>
    </message>
    <message>
        <source>line %1 of %2: %3</source>
        <translation>Zeile %1 von %2: %3</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Wahrscheinlichkeiten werden vorbereitet…</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Wähle die Karten zum Halten</translation>
    </message>
    <message>
        <source>Graded</source>
        <translation>Bewertet</translation>
    </message>
    <message>
        <source>No deal of that line came up: a random hand</source>
        <translation>Keine Hand dieser Zeile gefunden: eine zufällige Hand</translation>
    </message>
    <message>
        <source>A line you missed</source>
        <translation>Eine Zeile, die du verfehlt hast</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Übung: %1</translation>
    </message>
    <message>
        <source>Next hand</source>
        <translation>Nächste Hand</translation>
    </message>
    <message>
        <source>Confirm hold</source>
        <translation>Auswahl bestätigen</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HALTEN</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Karte %1: %2, gehalten</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>Card %1 held</source>
        <translation>Karte %1 gehalten</translation>
    </message>
    <message>
        <source>Card %1 not held</source>
        <translation>Karte %1 nicht gehalten</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>Einsatz %1</translation>
    </message>
    <message>
        <source>Right: the best hold, worth %1 points (%2).</source>
        <translation>Richtig: die beste Auswahl, %1 Punkte wert (%2).</translation>
    </message>
    <message>
        <source>It costs %1 points: %2 against %3 for the best hold (%4; rank %5 of 32).</source>
        <translation>Kostet %1 Punkte: %2 gegen %3 der besten Auswahl (%4; Rang %5 von 32).</translation>
    </message>
    <message>
        <source>Best hold: %1</source>
        <translation>Beste Auswahl: %1</translation>
    </message>
    <message>
        <source>agrees with the best hold</source>
        <translation>stimmt mit der besten Auswahl überein</translation>
    </message>
    <message>
        <source>not the best hold here</source>
        <translation>hier nicht die beste Auswahl</translation>
    </message>
    <message>
        <source>Chart, %1 — keep %2 (%3)</source>
        <translation>Tabelle, %1 — halte %2 (%3)</translation>
    </message>
    <message>
        <source>Chart, %1, keep %2, %3</source>
        <translation>Tabelle, %1, halte %2, %3</translation>
    </message>
    <message>
        <source>Hands %1 · right %2 · total cost %3 points</source>
        <translation>Hände %1 · richtig %2 · Kosten gesamt %3 Punkte</translation>
    </message>
    <message>
        <source>Hands %1, right %2, total cost %3 points</source>
        <translation>Hände %1, richtig %2, Kosten gesamt %3 Punkte</translation>
    </message>
    <message>
        <source>No line missed now.</source>
        <translation>Gerade keine verfehlte Zeile.</translation>
    </message>
    <message>
        <source>Lines still missed: %1</source>
        <translation>Noch verfehlte Zeilen: %1</translation>
    </message>
</context>
</TS>
