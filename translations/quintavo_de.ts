<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Card</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card in words: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;diamonds&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>jolly</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>bad jolly</source>
        <translation>böser Joker</translation>
    </message>
</context>
<context>
    <name>ChartPhrase</name>
    <message>
        <source>Nothing: draw five new cards</source>
        <translation>Nichts: alle fünf Karten tauschen</translation>
    </message>
    <message>
        <source>Jolly alone</source>
        <translation>Nur der Joker</translation>
    </message>
    <message>
        <source>Magic cards alone</source>
        <translation>Nur die magischen Karten</translation>
    </message>
    <message>
        <source>Jolly + magic cards</source>
        <translation>Joker + magische Karten</translation>
    </message>
    <message>
        <source>Magic cards if any, else draw five</source>
        <translation>Magische Karten, falls vorhanden, sonst alle fünf tauschen</translation>
    </message>
    <message>
        <source>Jolly + magic cards if any</source>
        <translation>Joker + magische Karten, falls vorhanden</translation>
    </message>
    <message>
        <source>Dealt {line}: hold all five</source>
        <translation>{line} gegeben: alle fünf halten</translation>
    </message>
    <message>
        <source>Dealt {line} with the jolly: hold all five</source>
        <translation>{line} mit Joker gegeben: alle fünf halten</translation>
    </message>
    <message>
        <source>Dealt straight or better: hold all five</source>
        <translation>Straße oder besser gegeben: alle fünf halten</translation>
    </message>
    <message>
        <source>Dealt straight or better with the jolly: hold all five</source>
        <translation>Straße oder besser mit Joker gegeben: alle fünf halten</translation>
    </message>
    <message>
        <source>Dealt {line} or better: hold the cards that pay</source>
        <translation>{line} oder besser gegeben: die zahlenden Karten halten</translation>
    </message>
    <message>
        <source>Any dealt paying hand: hold the cards that pay</source>
        <translation>Jede gegebene Gewinnhand: die zahlenden Karten halten</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Any pair</source>
        <translation>Beliebiges Paar</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>Two pairs</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>{ranks} alone</source>
        <translation>Nur {ranks}</translation>
    </message>
    <message>
        <source>{ranks}, suited</source>
        <translation>{ranks} in einer Farbe</translation>
    </message>
    <message>
        <source>{ranks}, unsuited</source>
        <translation>{ranks} in verschiedenen Farben</translation>
    </message>
    <message>
        <source>1 high card</source>
        <translation>1 hohe Karte</translation>
    </message>
    <message numerus="yes">
        <source>{n} high cards, suited</source>
        <translation>
            <numerusform>{n} hohe Karte in einer Farbe</numerusform>
            <numerusform>{n} hohe Karten in einer Farbe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} high cards, unsuited</source>
        <translation>
            <numerusform>{n} hohe Karte in verschiedenen Farben</numerusform>
            <numerusform>{n} hohe Karten in verschiedenen Farben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a royal flush</source>
        <translation>
            <numerusform>{n} Karte zum Royal Flush</numerusform>
            <numerusform>{n} Karten zum Royal Flush</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a straight flush</source>
        <translation>
            <numerusform>{n} Karte zum Straight Flush</numerusform>
            <numerusform>{n} Karten zum Straight Flush</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a flush</source>
        <translation>
            <numerusform>{n} Karte zum Flush</numerusform>
            <numerusform>{n} Karten zum Flush</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a straight</source>
        <translation>
            <numerusform>{n} Karte zur Straße</numerusform>
            <numerusform>{n} Karten zur Straße</numerusform>
        </translation>
    </message>
    <message>
        <source> of jacks or better</source>
        <translation> aus Buben oder besser</translation>
    </message>
    <message>
        <source> of tens or lower</source>
        <translation> aus Zehnen oder niedriger</translation>
    </message>
    <message>
        <source> of the magic rank</source>
        <translation> der magischen Zahl</translation>
    </message>
    <message>
        <source>, with the jolly</source>
        <translation>, mit dem Joker</translation>
    </message>
    <message>
        <source>, 1 way to fill</source>
        <translation>, 1 Weg zur Vollendung</translation>
    </message>
    <message numerus="yes">
        <source>, {n} ways to fill</source>
        <translation>
            <numerusform>, {n} Weg zur Vollendung</numerusform>
            <numerusform>, {n} Wege zur Vollendung</numerusform>
        </translation>
    </message>
    <message>
        <source>, needing a magic card</source>
        <translation>, braucht eine magische Karte</translation>
    </message>
    <message>
        <source>, needing no magic card</source>
        <translation>, braucht keine magische Karte</translation>
    </message>
    <message>
        <source>, all needing a magic card</source>
        <translation>, alle brauchen eine magische Karte</translation>
    </message>
    <message numerus="yes">
        <source>, {n} needing a magic card</source>
        <translation>
            <numerusform>, {n} braucht eine magische Karte</numerusform>
            <numerusform>, {n} brauchen eine magische Karte</numerusform>
        </translation>
    </message>
    <message>
        <source>, none needing a magic card</source>
        <translation>, keiner braucht eine magische Karte</translation>
    </message>
    <message>
        <source>, no high card</source>
        <translation>, keine hohe Karte</translation>
    </message>
    <message>
        <source>, 1 high card</source>
        <translation>, 1 hohe Karte</translation>
    </message>
    <message numerus="yes">
        <source>, {n} high cards</source>
        <translation>
            <numerusform>, {n} hohe Karte</numerusform>
            <numerusform>, {n} hohe Karten</numerusform>
        </translation>
    </message>
    <message>
        <source> + magic cards</source>
        <translation> + magische Karten</translation>
    </message>
    <message>
        <source> + magic cards if any</source>
        <translation> + magische Karten, falls vorhanden</translation>
    </message>
    <message>
        <source> (no magic card held)</source>
        <translation> (keine magische Karte gehalten)</translation>
    </message>
    <message>
        <source> (1 magic card held)</source>
        <translation> (1 magische Karte gehalten)</translation>
    </message>
    <message numerus="yes">
        <source> ({n} magic cards held)</source>
        <translation>
            <numerusform> ({n} magische Karte gehalten)</numerusform>
            <numerusform> ({n} magische Karten gehalten)</numerusform>
        </translation>
    </message>
    <message>
        <source> (no magic card in the hand)</source>
        <translation> (keine magische Karte auf der Hand)</translation>
    </message>
    <message>
        <source> (1 magic card held, no other in the hand)</source>
        <translation> (1 magische Karte gehalten, keine weitere auf der Hand)</translation>
    </message>
    <message numerus="yes">
        <source> ({n} magic cards held, no other in the hand)</source>
        <translation>
            <numerusform> ({n} magische Karte gehalten, keine weitere auf der Hand)</numerusform>
            <numerusform> ({n} magische Karten gehalten, keine weitere auf der Hand)</numerusform>
        </translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>zwei Paare</translation>
    </message>
    <message>
        <source>jacks or better</source>
        <translation>Buben oder besser</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo: unerwartetes Argument %1; siehe quintavo --help</translation>
    </message>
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
</context>
<context>
    <name>Error</name>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.
%2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>Stake</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure for a screen reader: &quot;Credit: 105&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>Five of a Kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Jacks or Better</source>
        <translation>Buben oder besser</translation>
    </message>
</context>
<context>
    <name>SlotCaption</name>
    <message>
        <source>DRAW</source>
        <translation>GEBEN</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>TAUSCHEN</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HALTEN</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 hours %2 minutes</source>
        <translation>%1 Stunden %2 Minuten</translation>
    </message>
    <message>
        <source>%1 minutes %2 seconds</source>
        <translation>%1 Minuten %2 Sekunden</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>It is not a WAV sound; the game&apos;s sounds are WAV files, whatever their extension.</source>
        <translation>Es ist kein WAV-Klang; die Klänge des Spiels sind WAV-Dateien, welche Endung sie auch haben.</translation>
    </message>
    <message>
        <source>The file is empty: it holds no sound.</source>
        <translation>Die Datei ist leer: Sie enthält keinen Klang.</translation>
    </message>
    <message>
        <source>Its WAV header is damaged, so it cannot be played.</source>
        <translation>Sein WAV-Kopf ist beschädigt, daher kann er nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>It holds no sound: the WAV file ends before its format or its data.</source>
        <translation>Sie enthält keinen Klang: Die WAV-Datei endet vor ihrem Format oder ihren Daten.</translation>
    </message>
    <message>
        <source>Its sound is stored in a form the game cannot play (WAV encoding %1).</source>
        <translation>Der Klang ist in einer Form gespeichert, die das Spiel nicht abspielen kann (WAV-Kodierung %1).</translation>
    </message>
    <message>
        <source>Its header says it lasts %1, longer than the %2 minutes a sound of the game may last.</source>
        <translation>Laut Kopf dauert er %1, länger als die %2 Minuten, die ein Klang des Spiels dauern darf.</translation>
    </message>
    <message>
        <source>It holds more samples than a sound of the game may have (%1 channels at %2 Hz).</source>
        <translation>Er enthält mehr Samples, als ein Klang des Spiels haben darf (%1 Kanäle mit %2 Hz).</translation>
    </message>
    <message>
        <source>The file does not exist (%1).</source>
        <translation>Die Datei existiert nicht (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>It is not a regular file, so it cannot be a sound.</source>
        <translation>Es ist keine normale Datei und kann daher kein Klang sein.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 MB a sound of the game may have.</source>
        <translation>Die Datei ist %1 Byte groß, mehr als die %2 MB, die ein Klang des Spiels haben darf.</translation>
    </message>
    <message>
        <source>Its sound is damaged and cannot be decoded.</source>
        <translation>Der Klang ist beschädigt und kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Its sound is damaged and cannot be decoded (%1).</source>
        <translation>Der Klang ist beschädigt und kann nicht dekodiert werden (%1).</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be opened.
%2</source>
        <translation>Die Klangdatei %1 kann nicht geöffnet werden.
%2</translation>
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
        <translation>%1 Zeilen</translation>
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
        <translation>je Punkt</translation>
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
        <translation>%1 Punkte unter der besten Auswahl wegen Jackpot %2 bei Einsatz %3 (ohne: die beste)</translation>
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
<context>
    <name>quintavo::TINFO</name>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Close the rules</source>
        <translation>Regeln schließen</translation>
    </message>
    <message>
        <source>Jolly card</source>
        <translation>Jokerkarte</translation>
    </message>
    <message>
        <source>Bad jolly card</source>
        <translation>Karte böser Joker</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>For best play set screen at 800x600</source>
        <translation>Am besten mit Bildschirm 800x600</translation>
    </message>
    <message>
        <source>All above plus </source>
        <translation>Alle obigen plus</translation>
    </message>
    <message>
        <source>Every Jolly, Jackpot increases %1 Points.</source>
        <translation>Jeder Joker bringt dem Jackpot %1 Punkte.</translation>
    </message>
    <message>
        <source>You win Jackpot when you get a Poker.</source>
        <translation>Ein Vierling gewinnt den Jackpot.</translation>
    </message>
    <message>
        <source>1 Magic Number</source>
        <translation>1 magische Zahl</translation>
    </message>
    <message>
        <source>2 Magic Numbers</source>
        <translation>2 magische Zahlen</translation>
    </message>
    <message>
        <source>3 Magic Numbers</source>
        <translation>3 magische Zahlen</translation>
    </message>
    <message>
        <source>4 Magic Numbers</source>
        <translation>4 magische Zahlen</translation>
    </message>
    <message>
        <source>A to 6 =</source>
        <translation>A bis 6 =</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>8 to K =</source>
        <translation>8 bis K =</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>7 =</source>
        <translation>7 =</translation>
    </message>
    <message>
        <source>NEUTRAL</source>
        <translation>NEUTRAL</translation>
    </message>
    <message>
        <source>win %1</source>
        <translation>Gewinn %1</translation>
    </message>
    <message>
        <source>Loose %1% of</source>
        <translation>Minus %1&#xa0;%</translation>
    </message>
    <message>
        <source>your credit !!!</source>
        <translation>vom Guthaben!!!</translation>
    </message>
    <message>
        <source>WINNING HANDS</source>
        <translation>GEWINNHÄNDE</translation>
    </message>
    <message>
        <source>Normal Points</source>
        <translation>Normale Punkte</translation>
    </message>
    <message>
        <source>Joker Points</source>
        <translation>Joker-Punkte</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>MAGIC NUMBERS</source>
        <translation>MAGISCHE ZAHLEN</translation>
    </message>
    <message>
        <source>Normal Points plus:</source>
        <translation>Normale Punkte plus:</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>VERDOPPELN</translation>
    </message>
    <message>
        <source>Bad Jolly</source>
        <translation>Böser Joker</translation>
    </message>
</context>
<context>
    <name>quintavo::TMagicNumber</name>
    <message>
        <source>Choose your magic number</source>
        <translation>Wähle deine magische Zahl</translation>
    </message>
    <message>
        <source>Quintavo: choose a magic number</source>
        <translation>Quintavo: Wähle eine magische Zahl</translation>
    </message>
    <message>
        <source>Magic number %1</source>
        <translation>Magische Zahl %1</translation>
    </message>
    <message>
        <source>highlighted: Enter picks it</source>
        <translation>markiert: Eingabe wählt sie</translation>
    </message>
</context>
<context>
    <name>quintavo::TPRINCIPALE</name>
    <message>
        <source>SAVE THIS PICTURE TO %1</source>
        <translation>DIESES BILD SPEICHERN IN %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>GUTHABEN</translation>
    </message>
    <message>
        <source>Clover</source>
        <translation>Kleeblatt</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>SPIEL BEENDEN</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>SEXY/NORMAL</source>
        <translation>SEXY/NORMAL</translation>
    </message>
    <message>
        <source>Swap picture and title</source>
        <translation>Bild und Titel tauschen</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>AMBIENT ON/OFF</source>
        <translation>MUSIK AN/AUS</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Musik an oder aus</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Jackpot paid out</source>
        <translation>Jackpot ausgezahlt</translation>
    </message>
    <message>
        <source>Quintavo title picture</source>
        <translation>Titelbild von Quintavo</translation>
    </message>
    <message numerus="yes">
        <source>Bet, %n point</source>
        <translation>
            <numerusform>Einsatz, %n Punkt</numerusform>
            <numerusform>Einsatz, %n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bet, %n points</source>
        <translation>
            <numerusform>Einsatz, %n Punkt</numerusform>
            <numerusform>Einsatz, %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 caption: %2</source>
        <translation>Aufschrift von Karte %1: %2</translation>
    </message>
    <message>
        <source>%1 pays %2, lit</source>
        <translation>%1 zahlt %2, leuchtet</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 zahlt %2</translation>
    </message>
    <message>
        <source>%1 payout: %2</source>
        <translation>%1, Auszahlung: %2</translation>
    </message>
    <message>
        <source>Magic mark %1, flickering</source>
        <translation>Magisches Zeichen %1, flackert</translation>
    </message>
    <message>
        <source>Magic mark %1</source>
        <translation>Magisches Zeichen %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Belohnungsbild</translation>
    </message>
    <message>
        <source>Magic number %1</source>
        <translation>Magische Zahl %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Karte %1: %2, gehalten</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
</context>
<context>
    <name>quintavo::TRADDOPPIO</name>
    <message>
        <source>Anxious boy</source>
        <translation>Ängstlicher Junge</translation>
    </message>
    <message>
        <source>Cheering boy</source>
        <translation>Jubelnder Junge</translation>
    </message>
    <message>
        <source>Angry boy</source>
        <translation>Wütender Junge</translation>
    </message>
    <message>
        <source>RADDOPPIO</source>
        <translation>VERDOPPELN</translation>
    </message>
    <message>
        <source>Double up</source>
        <translation>Verdoppeln</translation>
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
        <source>Take</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>GUTHABEN</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Hälfte</translation>
    </message>
    <message>
        <source>Card suits</source>
        <translation>Kartenfarben</translation>
    </message>
    <message>
        <source>Jolly: stake times three</source>
        <translation>Joker: Einsatz mal drei</translation>
    </message>
    <message>
        <source>Low or High?</source>
        <translation>Tief oder hoch?</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Card %1: face down</source>
        <translation>Karte %1: verdeckt</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
</context>
</TS>
