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
</TS>
