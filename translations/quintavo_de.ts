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
        <translation>endet vor dem Verdoppeln</translation>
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
        <translation>Gewinnlinien, %</translation>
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
        <translation>Karten werden gegeben…</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Karten werden getauscht…</translation>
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
