<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo: argomento inatteso %1; vedi quintavo --help</translation>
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
        <translation>Tabella di %1 righe</translation>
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
        <translation>per punto puntato</translation>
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
        <translation>%1 punti sotto la tenuta migliore per il jackpot di %2 alla puntata %3 (senza jackpot è la migliore)</translation>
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
</TS>
