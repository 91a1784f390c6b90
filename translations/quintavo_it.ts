<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Card</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card in words: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;diamonds&quot;).</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>jolly</source>
        <translation>jolly</translation>
    </message>
    <message>
        <source>bad jolly</source>
        <translation>jolly cattivo</translation>
    </message>
</context>
<context>
    <name>ChartPhrase</name>
    <message>
        <source>Nothing: draw five new cards</source>
        <translation>Niente: cambia tutte e cinque le carte</translation>
    </message>
    <message>
        <source>Jolly alone</source>
        <translation>Solo il jolly</translation>
    </message>
    <message>
        <source>Magic cards alone</source>
        <translation>Solo le carte magiche</translation>
    </message>
    <message>
        <source>Jolly + magic cards</source>
        <translation>Jolly + carte magiche</translation>
    </message>
    <message>
        <source>Magic cards if any, else draw five</source>
        <translation>Le carte magiche se ci sono, altrimenti cambia tutto</translation>
    </message>
    <message>
        <source>Jolly + magic cards if any</source>
        <translation>Jolly + carte magiche se ci sono</translation>
    </message>
    <message>
        <source>Dealt {line}: hold all five</source>
        <translation>{line} servito: tieni tutte e cinque</translation>
    </message>
    <message>
        <source>Dealt {line} with the jolly: hold all five</source>
        <translation>{line} servito con il jolly: tieni tutte e cinque</translation>
    </message>
    <message>
        <source>Dealt straight or better: hold all five</source>
        <translation>Scala o meglio servita: tieni tutte e cinque</translation>
    </message>
    <message>
        <source>Dealt straight or better with the jolly: hold all five</source>
        <translation>Scala o meglio servita con il jolly: tieni tutte e cinque</translation>
    </message>
    <message>
        <source>Dealt {line} or better: hold the cards that pay</source>
        <translation>{line} o meglio servito: tieni le carte che pagano</translation>
    </message>
    <message>
        <source>Any dealt paying hand: hold the cards that pay</source>
        <translation>Qualsiasi mano vincente servita: tieni le carte che pagano</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Any pair</source>
        <translation>Coppia qualsiasi</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Pokerissimo</translation>
    </message>
    <message>
        <source>Two pairs</source>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <source>{ranks} alone</source>
        <translation>Solo {ranks}</translation>
    </message>
    <message>
        <source>{ranks}, suited</source>
        <translation>{ranks} dello stesso seme</translation>
    </message>
    <message>
        <source>{ranks}, unsuited</source>
        <translation>{ranks} di semi diversi</translation>
    </message>
    <message>
        <source>1 high card</source>
        <translation>1 carta alta</translation>
    </message>
    <message numerus="yes">
        <source>{n} high cards, suited</source>
        <translation>
            <numerusform>{n} carta alta dello stesso seme</numerusform>
            <numerusform>{n} carte alte dello stesso seme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} high cards, unsuited</source>
        <translation>
            <numerusform>{n} carta alta di semi diversi</numerusform>
            <numerusform>{n} carte alte di semi diversi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a royal flush</source>
        <translation>
            <numerusform>{n} carta per scala reale</numerusform>
            <numerusform>{n} carte per scala reale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a straight flush</source>
        <translation>
            <numerusform>{n} carta per scala colore</numerusform>
            <numerusform>{n} carte per scala colore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a flush</source>
        <translation>
            <numerusform>{n} carta per colore</numerusform>
            <numerusform>{n} carte per colore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a straight</source>
        <translation>
            <numerusform>{n} carta per scala</numerusform>
            <numerusform>{n} carte per scala</numerusform>
        </translation>
    </message>
    <message>
        <source> of jacks or better</source>
        <translation> di jack o meglio</translation>
    </message>
    <message>
        <source> of tens or lower</source>
        <translation> di dieci o meno</translation>
    </message>
    <message>
        <source> of the magic rank</source>
        <translation> del numero magico</translation>
    </message>
    <message>
        <source>, with the jolly</source>
        <translation>, con il jolly</translation>
    </message>
    <message>
        <source>, 1 way to fill</source>
        <translation>, 1 modo di chiuderla</translation>
    </message>
    <message numerus="yes">
        <source>, {n} ways to fill</source>
        <translation>
            <numerusform>, {n} modo di chiuderla</numerusform>
            <numerusform>, {n} modi di chiuderla</numerusform>
        </translation>
    </message>
    <message>
        <source>, needing a magic card</source>
        <translation>, serve una carta magica</translation>
    </message>
    <message>
        <source>, needing no magic card</source>
        <translation>, non serve una carta magica</translation>
    </message>
    <message>
        <source>, all needing a magic card</source>
        <translation>, tutti con una carta magica</translation>
    </message>
    <message numerus="yes">
        <source>, {n} needing a magic card</source>
        <translation>
            <numerusform>, {n} con una carta magica</numerusform>
            <numerusform>, {n} con una carta magica</numerusform>
        </translation>
    </message>
    <message>
        <source>, none needing a magic card</source>
        <translation>, nessuno con una carta magica</translation>
    </message>
    <message>
        <source>, no high card</source>
        <translation>, nessuna carta alta</translation>
    </message>
    <message>
        <source>, 1 high card</source>
        <translation>, 1 carta alta</translation>
    </message>
    <message numerus="yes">
        <source>, {n} high cards</source>
        <translation>
            <numerusform>, {n} carta alta</numerusform>
            <numerusform>, {n} carte alte</numerusform>
        </translation>
    </message>
    <message>
        <source> + magic cards</source>
        <translation> + carte magiche</translation>
    </message>
    <message>
        <source> + magic cards if any</source>
        <translation> + carte magiche se ci sono</translation>
    </message>
    <message>
        <source> (no magic card held)</source>
        <translation> (nessuna carta magica tenuta)</translation>
    </message>
    <message>
        <source> (1 magic card held)</source>
        <translation> (1 carta magica tenuta)</translation>
    </message>
    <message numerus="yes">
        <source> ({n} magic cards held)</source>
        <translation>
            <numerusform> ({n} carta magica tenuta)</numerusform>
            <numerusform> ({n} carte magiche tenute)</numerusform>
        </translation>
    </message>
    <message>
        <source> (no magic card in the hand)</source>
        <translation> (nessuna carta magica in mano)</translation>
    </message>
    <message>
        <source> (1 magic card held, no other in the hand)</source>
        <translation> (1 carta magica tenuta, nessun&apos;altra in mano)</translation>
    </message>
    <message numerus="yes">
        <source> ({n} magic cards held, no other in the hand)</source>
        <translation>
            <numerusform> ({n} carta magica tenuta, nessun&apos;altra in mano)</numerusform>
            <numerusform> ({n} carte magiche tenute, nessun&apos;altra in mano)</numerusform>
        </translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>pokerissimo</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>scala reale</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>scala colore</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>poker</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>colore</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>scala</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>tris</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>doppia coppia</translation>
    </message>
    <message>
        <source>jacks or better</source>
        <translation>jack o meglio</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo: argomento inatteso %1; vedi quintavo --help</translation>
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
        <translation>Uso: quintavo [OPZIONE]
Quintavo, un video poker con il jolly, un numero magico, un jackpot e il
raddoppio. Senza opzioni apre la sua prima finestra, dove si sceglie il
numero magico; poi si gioca tutta la partita con il mouse o con i tasti.

Opzioni:
  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce

Ogni altro argomento viene rifiutato (stato di uscita 2). Senza uno schermo
il gioco lo dice in una riga ed esce con stato 3; se il sistema gli rifiuta
memoria o un thread (un limite come ulimit -v), con stato 1. Le probabilità
esatte del gioco le calcola quintavo-odds.
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <translation>Impossibile salvare l&apos;immagine come %1.
%2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>Stake</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credito</translation>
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
        <translation>Pokerissimo</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Scala reale</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Scala colore</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <source>Jacks or Better</source>
        <translation>Jack o meglio</translation>
    </message>
</context>
<context>
    <name>SlotCaption</name>
    <message>
        <source>DRAW</source>
        <translation>GIOCA</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CAMBIA</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>TIENI</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 hours %2 minutes</source>
        <translation>%1 ore %2 minuti</translation>
    </message>
    <message>
        <source>%1 minutes %2 seconds</source>
        <translation>%1 minuti %2 secondi</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>It is not a WAV sound; the game&apos;s sounds are WAV files, whatever their extension.</source>
        <translation>Non è un suono WAV; i suoni del gioco sono file WAV, qualunque sia la loro estensione.</translation>
    </message>
    <message>
        <source>The file is empty: it holds no sound.</source>
        <translation>Il file è vuoto: non contiene alcun suono.</translation>
    </message>
    <message>
        <source>Its WAV header is damaged, so it cannot be played.</source>
        <translation>La sua intestazione WAV è danneggiata, quindi non si può riprodurre.</translation>
    </message>
    <message>
        <source>It holds no sound: the WAV file ends before its format or its data.</source>
        <translation>Non contiene alcun suono: il file WAV finisce prima del formato o dei dati.</translation>
    </message>
    <message>
        <source>Its sound is stored in a form the game cannot play (WAV encoding %1).</source>
        <translation>Il suono è memorizzato in una forma che il gioco non sa riprodurre (codifica WAV %1).</translation>
    </message>
    <message>
        <source>Its header says it lasts %1, longer than the %2 minutes a sound of the game may last.</source>
        <translation>L&apos;intestazione dice che dura %1, più dei %2 minuti che può durare un suono del gioco.</translation>
    </message>
    <message>
        <source>It holds more samples than a sound of the game may have (%1 channels at %2 Hz).</source>
        <translation>Contiene più campioni di quanti ne possa avere un suono del gioco (%1 canali a %2 Hz).</translation>
    </message>
    <message>
        <source>The file does not exist (%1).</source>
        <translation>Il file non esiste (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
    <message>
        <source>It is not a regular file, so it cannot be a sound.</source>
        <translation>Non è un file normale, quindi non può essere un suono.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 MB a sound of the game may have.</source>
        <translation>Il file è lungo %1 byte, più dei %2 MB che può avere un suono del gioco.</translation>
    </message>
    <message>
        <source>Its sound is damaged and cannot be decoded.</source>
        <translation>Il suono è danneggiato e non si può decodificare.</translation>
    </message>
    <message>
        <source>Its sound is damaged and cannot be decoded (%1).</source>
        <translation>Il suono è danneggiato e non si può decodificare (%1).</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be opened.
%2</source>
        <translation>Impossibile aprire il file audio %1.
%2</translation>
    </message>
</context>
<context>
    <name>quintavo::CoachWindow</name>
    <message>
        <source>Compact</source>
        <translation>Compatto</translation>
    </message>
    <message>
        <source>Compact coach or full coach</source>
        <translation>Allenatore compatto o completo</translation>
    </message>
    <message>
        <source>Switch between the full coach and a compact one over the table&apos;s title picture</source>
        <translation>Passa dall’allenatore completo a uno compatto sopra l’immagine del titolo del tavolo</translation>
    </message>
    <message>
        <source>Chart of %1 lines</source>
        <translation>%1 righe</translation>
    </message>
    <message>
        <source>Strategy chart the coach follows</source>
        <translation>Tabella di strategia seguita dall’allenatore</translation>
    </message>
    <message>
        <source>The strategy chart whose line the coach shows: the longer, the closer to the best hold</source>
        <translation>La tabella di strategia di cui l’allenatore mostra la riga: più è lunga, più si avvicina alla tenuta migliore</translation>
    </message>
    <message>
        <source>per point bet</source>
        <translation>per punto</translation>
    </message>
    <message>
        <source>Show the points of the holds per point bet instead of for the bet of the hand</source>
        <translation>Mostra i punti delle tenute per punto puntato invece che per la puntata della mano</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Mistake record</source>
        <translation>Registro degli errori</translation>
    </message>
    <message>
        <source>Risk by bet</source>
        <translation>Rischio per puntata</translation>
    </message>
    <message>
        <source>Chance that the game ends, by bet</source>
        <translation>Probabilità che la partita finisca, per puntata</translation>
    </message>
    <message>
        <source>bet</source>
        <translation>puntata</translation>
    </message>
    <message>
        <source>ends within 100 hands</source>
        <translation>finisce entro 100 mani</translation>
    </message>
    <message>
        <source>ends before doubling</source>
        <translation>finisce prima del doppio</translation>
    </message>
    <message>
        <source>Mistakes of the session, oldest first</source>
        <translation>Errori della sessione, dal più vecchio</translation>
    </message>
    <message>
        <source>keep</source>
        <translation>tieni</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>winning lines, %</source>
        <translation>vincite, %</translation>
    </message>
    <message>
        <source>Holds of the mistake opened, best first</source>
        <translation>Tenute dell’errore aperto, dalla migliore</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>Distribuzione…</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Cambio…</translation>
    </message>
    <message>
        <source>The cards are being dealt: the holds are ranked once all five are shown.</source>
        <translation>Si stanno distribuendo le carte: le tenute vengono classificate quando tutte e cinque sono scoperte.</translation>
    </message>
    <message>
        <source>Back at the table: credit %1.</source>
        <translation>Di nuovo al tavolo: credito %1.</translation>
    </message>
    <message>
        <source>%1 points per point bet expected, %2</source>
        <translation>%1 punti attesi per punto puntato, %2</translation>
    </message>
    <message>
        <source>%1 points below the best hold for the jackpot of %2 at bet %3 (with none, it is the best)</source>
        <translation>%1 punti sotto la migliore per il jackpot di %2 a puntata %3 (senza, è la migliore)</translation>
    </message>
    <message>
        <source>%1 points below the best hold: a deal the chart does not fit</source>
        <translation>%1 punti sotto la tenuta migliore: una mano che la tabella non coglie</translation>
    </message>
    <message>
        <source>Strategy chart of %1 lines, line %2: %3, %4; %5</source>
        <translation>Tabella di strategia di %1 righe, riga %2: %3, %4; %5</translation>
    </message>
    <message>
        <source>Low %1, High %2 points on average against taking the stake now</source>
        <translation>Bassa %1, Alta %2 punti in media rispetto a incassare ora la posta</translation>
    </message>
    <message>
        <source>Best: Take. %1.</source>
        <translation>Meglio: Incassa. %1.</translation>
    </message>
    <message>
        <source>Best: Low. %1.</source>
        <translation>Meglio: Bassa. %1.</translation>
    </message>
    <message>
        <source>Best: High. %1.</source>
        <translation>Meglio: Alta. %1.</translation>
    </message>
    <message>
        <source>½ on the odd stake of %1 loses its odd point.</source>
        <translation>½ sulla posta dispari di %1 perde il punto dispari.</translation>
    </message>
    <message>
        <source>The chance that the game ends: between hands</source>
        <translation>La probabilità che la partita finisca: tra una mano e l’altra</translation>
    </message>
    <message>
        <source>Bet %1: game over within %2 hands %3, before %4 %5</source>
        <translation>Puntata %1: fine entro %2 mani %3, prima di %4 %5</translation>
    </message>
    <message>
        <source>At bet %1 the game ends within %2 hands with a chance of %3, and before the credit reaches %4 with a chance of %5; bet %6 ends it least often for the same growth</source>
        <translation>Alla puntata %1 la partita finisce entro %2 mani con probabilità %3, e prima che il credito arrivi a %4 con probabilità %5; la puntata %6 la fa finire meno spesso a parità di crescita</translation>
    </message>
    <message>
        <source>bet %1, ends the game least often for the same growth</source>
        <translation>puntata %1, fa finire la partita meno spesso a parità di crescita</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>puntata %1</translation>
    </message>
    <message>
        <source>ends within %1 hands: %2</source>
        <translation>finisce entro %1 mani: %2</translation>
    </message>
    <message>
        <source>ends before the credit reaches %1: %2</source>
        <translation>finisce prima che il credito arrivi a %1: %2</translation>
    </message>
    <message>
        <source>No hand drawn yet.</source>
        <translation>Nessuna mano ancora giocata.</translation>
    </message>
    <message>
        <source>%1 % of perfect play: the holds gave up %2 of %3 points expected. Mistakes: %4, major: %5 (costing %6 or more per point bet).</source>
        <translation>%1 % del gioco perfetto: le tenute hanno perso %2 dei %3 punti attesi. Errori: %4, gravi: %5 (che costano %6 o più per punto puntato).</translation>
    </message>
    <message>
        <source>chart line %1</source>
        <translation>riga %1 della tabella</translation>
    </message>
    <message>
        <source>no chart line</source>
        <translation>nessuna riga della tabella</translation>
    </message>
    <message>
        <source>Hand %1 (bet %2): %3 | kept %4 = %5, best %6 = %7, cost %8 (%9 per point bet), %10, %11</source>
        <translation>Mano %1 (puntata %2): %3 | tenute %4 = %5, migliore %6 = %7, costo %8 (%9 per punto puntato), %10, %11</translation>
    </message>
    <message>
        <source>major</source>
        <translation>grave</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>lieve</translation>
    </message>
    <message>
        <source>5K</source>
        <extracomment>Two-letter short names of the paytable&apos;s lines in the holds list: five of a kind, royal flush, straight flush, four of a kind, full house, flush, straight, three of a kind, two pairs, jacks or better.</extracomment>
        <translation>PP</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>SR</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>FH</source>
        <translation>FU</translation>
    </message>
    <message>
        <source>Fl</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>St</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>3K</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>2P</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>JB</source>
        <translation>JM</translation>
    </message>
    <message>
        <source>win</source>
        <translation>vincita</translation>
    </message>
    <message>
        <source>seven (neutral)</source>
        <translation>sette (neutro)</translation>
    </message>
    <message>
        <source>loss</source>
        <translation>perdita</translation>
    </message>
    <message>
        <source>jolly (x3)</source>
        <translation>jolly (x3)</translation>
    </message>
    <message>
        <source>bad jolly</source>
        <translation>jolly cattivo</translation>
    </message>
    <message>
        <source>stake after, expected</source>
        <translation>posta dopo, attesa</translation>
    </message>
    <message>
        <source>credit after, expected</source>
        <translation>credito dopo, atteso</translation>
    </message>
    <message>
        <source>jackpot after, expected</source>
        <translation>jackpot dopo, atteso</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>meno di %1</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>nessuna vincita</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>no winning line</source>
        <translation>nessuna combinazione vincente</translation>
    </message>
    <message>
        <source>%1; any win %2 %</source>
        <translation>%1; una vincita qualsiasi %2 %</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>nessuna: cambia cinque</translation>
    </message>
    <message>
        <source>change all five cards</source>
        <translation>cambia tutte e cinque le carte</translation>
    </message>
    <message>
        <source>keep all five cards</source>
        <translation>tieni tutte e cinque le carte</translation>
    </message>
    <message>
        <source>keep %1</source>
        <translation>tieni %1</translation>
    </message>
    <message>
        <source>Quintavo coach</source>
        <translation>Allenatore di Quintavo</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>closes the coach (when a click gave it the keys)</source>
        <translation>chiude l’allenatore (quando un clic gli ha dato la tastiera)</translation>
    </message>
    <message>
        <source>Holds, best first</source>
        <translation>Tenute, dalla migliore</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Double-up calls</source>
        <translation>Chiamate del raddoppio</translation>
    </message>
    <message>
        <source>Warn me before drawing to a hold that is not the best</source>
        <translation>Avvisami prima di cambiare con una tenuta non migliore</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Double-up</source>
        <translation>Raddoppio</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Calcolo in corso…</translation>
    </message>
    <message>
        <source>After the draw</source>
        <translation>Dopo il cambio</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Scegli cosa tenere</translation>
    </message>
    <message>
        <source>Waiting for a deal</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation>Allenatore: %1</translation>
    </message>
    <message>
        <source>the best</source>
        <translation>la migliore</translation>
    </message>
    <message>
        <source>%1 points less than the best</source>
        <translation>%1 punti meno della migliore</translation>
    </message>
    <message>
        <source>%1 points expected, %2</source>
        <translation>%1 punti attesi, %2</translation>
    </message>
    <message>
        <source>Rank %1 of %2</source>
        <translation>Posizione %1 di %2</translation>
    </message>
    <message>
        <source>, your hold</source>
        <translation>, la tua tenuta</translation>
    </message>
    <message>
        <source>The holds are ranked once a deal&apos;s five cards are shown.</source>
        <translation>Le tenute vengono classificate quando le cinque carte della mano sono scoperte.</translation>
    </message>
    <message>
        <source>Your hold: %1 — rank %2 of %3, </source>
        <translation>La tua tenuta: %1 — posizione %2 di %3, </translation>
    </message>
    <message>
        <source>Your hold: %1, rank %2 of %3, </source>
        <translation>La tua tenuta: %1, posizione %2 di %3, </translation>
    </message>
    <message>
        <source>costs %1 points against the best</source>
        <translation>costa %1 punti rispetto alla migliore</translation>
    </message>
    <message>
        <source>under %1 points less than the best</source>
        <translation>meno di %1 punti sotto la migliore</translation>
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
        <translation>coincide con la tenuta migliore</translation>
    </message>
    <message>
        <source>the best hold is worth %1 points more</source>
        <translation>la tenuta migliore vale %1 punti in più</translation>
    </message>
    <message>
        <source>Chart line %1: %2, %3 (%4)</source>
        <translation>Riga %1 della tabella: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Chart line %1: %2, %3; %4</source>
        <translation>Riga %1 della tabella: %2, %3; %4</translation>
    </message>
    <message>
        <source>Not the best hold: it costs %1 points (best: %2). Press Change again to draw anyway.</source>
        <translation>Non è la tenuta migliore: costa %1 punti (migliore: %2). Premi di nuovo Cambia per cambiare comunque.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avviso: %1</translation>
    </message>
    <message>
        <source>Best hold.</source>
        <translation>Tenuta migliore.</translation>
    </message>
    <message>
        <source>Your hold cost %1 points; best was %2.</source>
        <translation>La tua tenuta è costata %1 punti; la migliore era %2.</translation>
    </message>
    <message>
        <source>%1, paid %2</source>
        <translation>%1, pagato %2</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Nessuna vincita</translation>
    </message>
    <message>
        <source>%1 against %2 expected: luck %3 points.</source>
        <translation>%1 contro %2 attesi: fortuna %3 punti.</translation>
    </message>
    <message>
        <source>Stake %1, credit %2, jackpot %3</source>
        <translation>Posta %1, credito %2, jackpot %3</translation>
    </message>
    <message>
        <source>; turned %1</source>
        <translation>; scoperte %1</translation>
    </message>
    <message>
        <source>%1, %2: no call now</source>
        <translation>%1, %2: nessuna chiamata ora</translation>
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
        <translation>%1, %2: %3 punti</translation>
    </message>
    <message>
        <source>&lt; %1 %</source>
        <translation>&lt; %1 %</translation>
    </message>
    <message>
        <source>Hands played %1</source>
        <translation>Mani giocate %1</translation>
    </message>
    <message>
        <source>Hands played: %1</source>
        <translation>Mani giocate: %1</translation>
    </message>
    <message>
        <source>Best holds %1</source>
        <translation>Tenute migliori %1</translation>
    </message>
    <message>
        <source>Holds equal to the best: %1 of %2</source>
        <translation>Tenute pari alla migliore: %1 su %2</translation>
    </message>
    <message>
        <source>Cost of the others %1</source>
        <translation>Costo delle altre %1</translation>
    </message>
    <message>
        <source>Total cost of the other holds: %1 points</source>
        <translation>Costo totale delle altre tenute: %1 punti</translation>
    </message>
    <message>
        <source>Won %1 / expected %2</source>
        <translation>Vinti %1 / attesi %2</translation>
    </message>
    <message>
        <source>Points won: %1, against %2 expected</source>
        <translation>Punti vinti: %1, contro %2 attesi</translation>
    </message>
    <message>
        <source>Jackpots %1 (%2 points)</source>
        <translation>Jackpot %1 (%2 punti)</translation>
    </message>
    <message>
        <source>Jackpots paid: %1, %2 points</source>
        <translation>Jackpot pagati: %1, %2 punti</translation>
    </message>
    <message>
        <source>Biggest win %1</source>
        <translation>Vincita massima %1</translation>
    </message>
    <message>
        <source>Biggest win: %1</source>
        <translation>Vincita massima: %1</translation>
    </message>
    <message>
        <source>Credit over time: no hand yet</source>
        <translation>Credito nel tempo: ancora nessuna mano</translation>
    </message>
    <message>
        <source>Credit over time: from %1 to %2 over %3 hands, lowest %4, highest %5</source>
        <translation>Credito nel tempo: da %1 a %2 in %3 mani, minimo %4, massimo %5</translation>
    </message>
    <message>
        <source>credit over time</source>
        <translation>credito nel tempo</translation>
    </message>
</context>
<context>
    <name>quintavo::PracticeWindow</name>
    <message>
        <source>under %1</source>
        <translation>meno di %1</translation>
    </message>
    <message>
        <source>Quintavo practice</source>
        <translation>Quintavo: allenamento</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>1 to 5 hold, Enter confirms, R closes</source>
        <translation>1–5 tieni, Invio conferma, R chiude</translation>
    </message>
    <message>
        <source>Magic number</source>
        <translation>Numero magico</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Jackpot pool</source>
        <translation>Jackpot in palio</translation>
    </message>
    <message>
        <source>&amp;Magic number</source>
        <translation>&amp;Numero magico</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Puntata</translation>
    </message>
    <message>
        <source>&amp;Jackpot pool</source>
        <translation>&amp;Jackpot in palio</translation>
    </message>
    <message>
        <source>Lines you missed come back</source>
        <translation>Tornano le righe sbagliate</translation>
    </message>
    <message>
        <source>Random deals</source>
        <translation>Mani a caso</translation>
    </message>
    <message>
        <source>One chart line</source>
        <translation>Una riga della tabella</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Mani</translation>
    </message>
    <message>
        <source>Chart line to drill</source>
        <translation>Riga della tabella da esercitare</translation>
    </message>
    <message>
        <source>&amp;Deals</source>
        <translation>Ma&amp;ni</translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>nessuna: cambia tutte e cinque</translation>
    </message>
    <message>
        <source>all five cards</source>
        <translation>tutte e cinque le carte</translation>
    </message>
    <message>
        <source>line %1 of %2: %3</source>
        <translation>riga %1 di %2: %3</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Preparo le probabilità…</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Scegli le carte da tenere</translation>
    </message>
    <message>
        <source>Graded</source>
        <translation>Valutata</translation>
    </message>
    <message>
        <source>No deal of that line came up: a random hand</source>
        <translation>Nessuna mano di quella riga: una mano a caso</translation>
    </message>
    <message>
        <source>A line you missed</source>
        <translation>Una riga che hai sbagliato</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Allenamento: %1</translation>
    </message>
    <message>
        <source>Next hand</source>
        <translation>Mano successiva</translation>
    </message>
    <message>
        <source>Confirm hold</source>
        <translation>Conferma la tenuta</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>TIENI</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Carta %1: %2, tenuta</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
    <message>
        <source>Card %1 held</source>
        <translation>Carta %1 tenuta</translation>
    </message>
    <message>
        <source>Card %1 not held</source>
        <translation>Carta %1 non tenuta</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>puntata %1</translation>
    </message>
    <message>
        <source>Right: the best hold, worth %1 points (%2).</source>
        <translation>Giusto: la tenuta migliore, vale %1 punti (%2).</translation>
    </message>
    <message>
        <source>It costs %1 points: %2 against %3 for the best hold (%4; rank %5 of 32).</source>
        <translation>Costa %1 punti: %2 contro %3 della tenuta migliore (%4; posto %5 su 32).</translation>
    </message>
    <message>
        <source>Best hold: %1</source>
        <translation>Tenuta migliore: %1</translation>
    </message>
    <message>
        <source>agrees with the best hold</source>
        <translation>coincide con la tenuta migliore</translation>
    </message>
    <message>
        <source>not the best hold here</source>
        <translation>qui non è la tenuta migliore</translation>
    </message>
    <message>
        <source>Chart, %1 — keep %2 (%3)</source>
        <translation>Tabella, %1 — tieni %2 (%3)</translation>
    </message>
    <message>
        <source>Chart, %1, keep %2, %3</source>
        <translation>Tabella, %1, tieni %2, %3</translation>
    </message>
    <message>
        <source>Hands %1 · right %2 · total cost %3 points</source>
        <translation>Mani %1 · giuste %2 · costo totale %3 punti</translation>
    </message>
    <message>
        <source>Hands %1, right %2, total cost %3 points</source>
        <translation>Mani %1, giuste %2, costo totale %3 punti</translation>
    </message>
    <message>
        <source>No line missed now.</source>
        <translation>Nessuna riga sbagliata ora.</translation>
    </message>
    <message>
        <source>Lines still missed: %1</source>
        <translation>Righe ancora sbagliate: %1</translation>
    </message>
</context>
<context>
    <name>quintavo::TINFO</name>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>Close the rules</source>
        <translation>Chiudi le regole</translation>
    </message>
    <message>
        <source>Jolly card</source>
        <translation>Carta jolly</translation>
    </message>
    <message>
        <source>Bad jolly card</source>
        <translation>Carta jolly cattivo</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>For best play set screen at 800x600</source>
        <translation>Meglio con schermo a 800x600</translation>
    </message>
    <message>
        <source>All above plus </source>
        <translation>Tutte le mani più</translation>
    </message>
    <message>
        <source>Every Jolly, Jackpot increases %1 Points.</source>
        <translation>Ogni jolly aumenta il jackpot di %1 punti.</translation>
    </message>
    <message>
        <source>You win Jackpot when you get a Poker.</source>
        <translation>Vinci il jackpot quando fai poker.</translation>
    </message>
    <message>
        <source>1 Magic Number</source>
        <translation>1 numero magico</translation>
    </message>
    <message>
        <source>2 Magic Numbers</source>
        <translation>2 numeri magici</translation>
    </message>
    <message>
        <source>3 Magic Numbers</source>
        <translation>3 numeri magici</translation>
    </message>
    <message>
        <source>4 Magic Numbers</source>
        <translation>4 numeri magici</translation>
    </message>
    <message>
        <source>A to 6 =</source>
        <translation>Da A a 6 =</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>8 to K =</source>
        <translation>Da 8 a K =</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>7 =</source>
        <translation>7 =</translation>
    </message>
    <message>
        <source>NEUTRAL</source>
        <translation>NEUTRO</translation>
    </message>
    <message>
        <source>win %1</source>
        <translation>vinci %1</translation>
    </message>
    <message>
        <source>Loose %1% of</source>
        <translation>Perdi il %1%</translation>
    </message>
    <message>
        <source>your credit !!!</source>
        <translation>del credito!!!</translation>
    </message>
    <message>
        <source>WINNING HANDS</source>
        <translation>MANI VINCENTI</translation>
    </message>
    <message>
        <source>Normal Points</source>
        <translation>Punti normali</translation>
    </message>
    <message>
        <source>Joker Points</source>
        <translation>Punti jolly</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>MAGIC NUMBERS</source>
        <translation>NUMERI MAGICI</translation>
    </message>
    <message>
        <source>Normal Points plus:</source>
        <translation>Punti normali più:</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>RADDOPPIO</translation>
    </message>
    <message>
        <source>Bad Jolly</source>
        <translation>Jolly cattivo</translation>
    </message>
</context>
<context>
    <name>quintavo::TMagicNumber</name>
    <message>
        <source>Choose your magic number</source>
        <translation>Scegli il numero magico</translation>
    </message>
    <message>
        <source>Quintavo: choose a magic number</source>
        <translation>Quintavo: scegli un numero magico</translation>
    </message>
    <message>
        <source>Magic number %1</source>
        <translation>Numero magico %1</translation>
    </message>
    <message>
        <source>highlighted: Enter picks it</source>
        <translation>evidenziato: Invio lo sceglie</translation>
    </message>
</context>
<context>
    <name>quintavo::TPRINCIPALE</name>
    <message>
        <source>SAVE THIS PICTURE TO %1</source>
        <translation>SALVA QUESTA IMMAGINE IN %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Incassa</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Raddoppia</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CREDITO</translation>
    </message>
    <message>
        <source>Clover</source>
        <translation>Quadrifoglio</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>ESCI DAL GIOCO</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>SEXY/NORMAL</source>
        <translation>SEXY/NORMALE</translation>
    </message>
    <message>
        <source>Swap picture and title</source>
        <translation>Scambia immagine e titolo</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>AMBIENT ON/OFF</source>
        <translation>MUSICA SÌ/NO</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Musica sì o no</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Jackpot paid out</source>
        <translation>Jackpot pagato</translation>
    </message>
    <message>
        <source>Quintavo title picture</source>
        <translation>Immagine del titolo di Quintavo</translation>
    </message>
    <message numerus="yes">
        <source>Bet, %n point</source>
        <translation>
            <numerusform>Puntata, %n punto</numerusform>
            <numerusform>Puntata, %n punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bet, %n points</source>
        <translation>
            <numerusform>Puntata, %n punto</numerusform>
            <numerusform>Puntata, %n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 caption: %2</source>
        <translation>Scritta della carta %1: %2</translation>
    </message>
    <message>
        <source>%1 pays %2, lit</source>
        <translation>%1 paga %2, accesa</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 paga %2</translation>
    </message>
    <message>
        <source>%1 payout: %2</source>
        <translation>%1, vincita: %2</translation>
    </message>
    <message>
        <source>Magic mark %1, flickering</source>
        <translation>Segno magico %1, lampeggia</translation>
    </message>
    <message>
        <source>Magic mark %1</source>
        <translation>Segno magico %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Immagine premio</translation>
    </message>
    <message>
        <source>Magic number %1</source>
        <translation>Numero magico %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Carta %1: %2, tenuta</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
</context>
<context>
    <name>quintavo::TRADDOPPIO</name>
    <message>
        <source>Anxious boy</source>
        <translation>Ragazzo in ansia</translation>
    </message>
    <message>
        <source>Cheering boy</source>
        <translation>Ragazzo che esulta</translation>
    </message>
    <message>
        <source>Angry boy</source>
        <translation>Ragazzo arrabbiato</translation>
    </message>
    <message>
        <source>RADDOPPIO</source>
        <translation>RADDOPPIO</translation>
    </message>
    <message>
        <source>Double up</source>
        <translation>Raddoppio</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Incassa</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CREDITO</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Hai vinto</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Hai perso</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Metà</translation>
    </message>
    <message>
        <source>Card suits</source>
        <translation>Semi delle carte</translation>
    </message>
    <message>
        <source>Jolly: stake times three</source>
        <translation>Jolly: puntata per tre</translation>
    </message>
    <message>
        <source>Low or High?</source>
        <translation>Bassa o alta?</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Card %1: face down</source>
        <translation>Carta %1: coperta</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
</context>
</TS>
