<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Card</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>A card in words: %1 its rank ("queen"), %2 its suit ("diamonds").</extracomment>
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
            <source>Usage: quintavo [OPTION]
Quintavo, a video poker game with a jolly, a magic number, a jackpot and a
double-up game. With no option it opens its first window, where the magic
number is picked; the whole game is then played with the mouse or the keys.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit

Any other argument is refused (exit status 2). The exact odds of the game
are given by quintavo-odds.
</source>
            <translation>Aufruf: quintavo [OPTION]
Quintavo, ein Videopoker mit Joker, magischer Zahl, Jackpot und einem
Verdopplungsspiel. Ohne Option öffnet es sein erstes Fenster, in dem die
magische Zahl gewählt wird; danach wird das ganze Spiel mit der Maus oder
den Tasten gespielt.

Optionen:
  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Jedes andere Argument wird abgelehnt (Exit-Status 2). Die genauen
Gewinnchancen des Spiels berechnet quintavo-odds.
</translation>
        </message>
        <message>
            <source>quintavo: unexpected argument %1; see quintavo --help</source>
            <translation>quintavo: unerwartetes Argument %1; siehe quintavo --help</translation>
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
            <extracomment>A figure for a screen reader: "Credit: 105".</extracomment>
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
            <source>It is not a WAV sound; the game's sounds are WAV files, whatever their extension.</source>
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
            <translation>Minus %1 %</translation>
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
