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
