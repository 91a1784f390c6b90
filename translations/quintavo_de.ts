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
