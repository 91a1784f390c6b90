<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Card</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card in words: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;diamonds&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>jolly</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>bad jolly</source>
        <translation>mauvais joker</translation>
    </message>
</context>
<context>
    <name>ChartPhrase</name>
    <message>
        <source>Nothing: draw five new cards</source>
        <translation>Rien&#xa0;: changez les cinq cartes</translation>
    </message>
    <message>
        <source>Jolly alone</source>
        <translation>Le joker seul</translation>
    </message>
    <message>
        <source>Magic cards alone</source>
        <translation>Les cartes magiques seules</translation>
    </message>
    <message>
        <source>Jolly + magic cards</source>
        <translation>Joker + cartes magiques</translation>
    </message>
    <message>
        <source>Magic cards if any, else draw five</source>
        <translation>Les cartes magiques s&apos;il y en a, sinon changez les cinq</translation>
    </message>
    <message>
        <source>Jolly + magic cards if any</source>
        <translation>Joker + cartes magiques s&apos;il y en a</translation>
    </message>
    <message>
        <source>Dealt {line}: hold all five</source>
        <translation>{line} servi&#xa0;: gardez les cinq</translation>
    </message>
    <message>
        <source>Dealt {line} with the jolly: hold all five</source>
        <translation>{line} servi avec le joker&#xa0;: gardez les cinq</translation>
    </message>
    <message>
        <source>Dealt straight or better: hold all five</source>
        <translation>Quinte ou mieux servie&#xa0;: gardez les cinq</translation>
    </message>
    <message>
        <source>Dealt straight or better with the jolly: hold all five</source>
        <translation>Quinte ou mieux servie avec le joker&#xa0;: gardez les cinq</translation>
    </message>
    <message>
        <source>Dealt {line} or better: hold the cards that pay</source>
        <translation>{line} ou mieux servi&#xa0;: gardez les cartes qui paient</translation>
    </message>
    <message>
        <source>Any dealt paying hand: hold the cards that pay</source>
        <translation>Toute main payante servie&#xa0;: gardez les cartes qui paient</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Any pair</source>
        <translation>N&apos;importe quelle paire</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>Two pairs</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>{ranks} alone</source>
        <translation>{ranks} seul</translation>
    </message>
    <message>
        <source>{ranks}, suited</source>
        <translation>{ranks} assortis</translation>
    </message>
    <message>
        <source>{ranks}, unsuited</source>
        <translation>{ranks} dépareillés</translation>
    </message>
    <message>
        <source>1 high card</source>
        <translation>1 carte haute</translation>
    </message>
    <message numerus="yes">
        <source>{n} high cards, suited</source>
        <translation>
            <numerusform>{n} carte haute assortie</numerusform>
            <numerusform>{n} cartes hautes assorties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} high cards, unsuited</source>
        <translation>
            <numerusform>{n} carte haute dépareillée</numerusform>
            <numerusform>{n} cartes hautes dépareillées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a royal flush</source>
        <translation>
            <numerusform>{n} carte pour une quinte royale</numerusform>
            <numerusform>{n} cartes pour une quinte royale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a straight flush</source>
        <translation>
            <numerusform>{n} carte pour une quinte flush</numerusform>
            <numerusform>{n} cartes pour une quinte flush</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a flush</source>
        <translation>
            <numerusform>{n} carte pour une couleur</numerusform>
            <numerusform>{n} cartes pour une couleur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{n} to a straight</source>
        <translation>
            <numerusform>{n} carte pour une quinte</numerusform>
            <numerusform>{n} cartes pour une quinte</numerusform>
        </translation>
    </message>
    <message>
        <source> of jacks or better</source>
        <translation> de valets ou mieux</translation>
    </message>
    <message>
        <source> of tens or lower</source>
        <translation> de dix ou moins</translation>
    </message>
    <message>
        <source> of the magic rank</source>
        <translation> du numéro magique</translation>
    </message>
    <message>
        <source>, with the jolly</source>
        <translation>, avec le joker</translation>
    </message>
    <message>
        <source>, 1 way to fill</source>
        <translation>, 1 façon de la compléter</translation>
    </message>
    <message numerus="yes">
        <source>, {n} ways to fill</source>
        <translation>
            <numerusform>, {n} façon de la compléter</numerusform>
            <numerusform>, {n} façons de la compléter</numerusform>
        </translation>
    </message>
    <message>
        <source>, needing a magic card</source>
        <translation>, il faut une carte magique</translation>
    </message>
    <message>
        <source>, needing no magic card</source>
        <translation>, sans besoin de carte magique</translation>
    </message>
    <message>
        <source>, all needing a magic card</source>
        <translation>, toutes avec une carte magique</translation>
    </message>
    <message numerus="yes">
        <source>, {n} needing a magic card</source>
        <translation>
            <numerusform>, {n} avec une carte magique</numerusform>
            <numerusform>, {n} avec une carte magique</numerusform>
        </translation>
    </message>
    <message>
        <source>, none needing a magic card</source>
        <translation>, aucune avec une carte magique</translation>
    </message>
    <message>
        <source>, no high card</source>
        <translation>, aucune carte haute</translation>
    </message>
    <message>
        <source>, 1 high card</source>
        <translation>, 1 carte haute</translation>
    </message>
    <message numerus="yes">
        <source>, {n} high cards</source>
        <translation>
            <numerusform>, {n} carte haute</numerusform>
            <numerusform>, {n} cartes hautes</numerusform>
        </translation>
    </message>
    <message>
        <source> + magic cards</source>
        <translation> + cartes magiques</translation>
    </message>
    <message>
        <source> + magic cards if any</source>
        <translation> + cartes magiques s&apos;il y en a</translation>
    </message>
    <message>
        <source> (no magic card held)</source>
        <translation> (aucune carte magique gardée)</translation>
    </message>
    <message>
        <source> (1 magic card held)</source>
        <translation> (1 carte magique gardée)</translation>
    </message>
    <message numerus="yes">
        <source> ({n} magic cards held)</source>
        <translation>
            <numerusform> ({n} carte magique gardée)</numerusform>
            <numerusform> ({n} cartes magiques gardées)</numerusform>
        </translation>
    </message>
    <message>
        <source> (no magic card in the hand)</source>
        <translation> (aucune carte magique en main)</translation>
    </message>
    <message>
        <source> (1 magic card held, no other in the hand)</source>
        <translation> (1 carte magique gardée, aucune autre en main)</translation>
    </message>
    <message numerus="yes">
        <source> ({n} magic cards held, no other in the hand)</source>
        <translation>
            <numerusform> ({n} carte magique gardée, aucune autre en main)</numerusform>
            <numerusform> ({n} cartes magiques gardées, aucune autre en main)</numerusform>
        </translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>cinq identiques</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>quinte royale</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>quinte flush</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>quinte</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>brelan</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>deux paires</translation>
    </message>
    <message>
        <source>jacks or better</source>
        <translation>valets ou mieux</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo : argument inattendu %1 ; voir quintavo --help</translation>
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
        <translation>Utilisation : quintavo [OPTION]
Quintavo, un vidéo poker avec un joker, un numéro magique, un jackpot et un
quitte ou double. Sans option, il ouvre sa première fenêtre, où l&apos;on choisit
le numéro magique ; toute la partie se joue ensuite à la souris ou au clavier.

Options :
  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Tout autre argument est refusé (code de sortie 2). Sans écran, le jeu le
dit en une ligne et quitte avec le code 3 ; si le système lui refuse de la
mémoire ou un thread (une limite comme ulimit -v), avec le code 1. Les
probabilités exactes du jeu sont calculées par quintavo-odds.
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.
%2</source>
        <translation>Impossible d&apos;enregistrer l&apos;image sous %1.
%2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>Stake</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure for a screen reader: &quot;Credit: 105&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>Five of a Kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Quinte royale</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>Jacks or Better</source>
        <translation>Valets ou mieux</translation>
    </message>
</context>
<context>
    <name>SlotCaption</name>
    <message>
        <source>DRAW</source>
        <translation>DONNER</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CHANGER</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>GARDER</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1 hours %2 minutes</source>
        <translation>%1 heures %2 minutes</translation>
    </message>
    <message>
        <source>%1 minutes %2 seconds</source>
        <translation>%1 minutes %2 secondes</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>It is not a WAV sound; the game&apos;s sounds are WAV files, whatever their extension.</source>
        <translation>Ce n&apos;est pas un son WAV&#xa0;; les sons du jeu sont des fichiers WAV, quelle que soit leur extension.</translation>
    </message>
    <message>
        <source>The file is empty: it holds no sound.</source>
        <translation>Le fichier est vide&#xa0;: il ne contient aucun son.</translation>
    </message>
    <message>
        <source>Its WAV header is damaged, so it cannot be played.</source>
        <translation>Son en-tête WAV est endommagé, il ne peut donc pas être lu.</translation>
    </message>
    <message>
        <source>It holds no sound: the WAV file ends before its format or its data.</source>
        <translation>Il ne contient aucun son&#xa0;: le fichier WAV s&apos;arrête avant son format ou ses données.</translation>
    </message>
    <message>
        <source>Its sound is stored in a form the game cannot play (WAV encoding %1).</source>
        <translation>Le son est enregistré sous une forme que le jeu ne sait pas lire (codage WAV %1).</translation>
    </message>
    <message>
        <source>Its header says it lasts %1, longer than the %2 minutes a sound of the game may last.</source>
        <translation>Son en-tête indique une durée de %1, plus que les %2 minutes que peut durer un son du jeu.</translation>
    </message>
    <message>
        <source>It holds more samples than a sound of the game may have (%1 channels at %2 Hz).</source>
        <translation>Il contient plus d&apos;échantillons qu&apos;un son du jeu ne peut en avoir (%1 canaux à %2 Hz).</translation>
    </message>
    <message>
        <source>The file does not exist (%1).</source>
        <translation>Le fichier n&apos;existe pas (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Impossible de lire le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It is not a regular file, so it cannot be a sound.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire, ce ne peut donc pas être un son.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 MB a sound of the game may have.</source>
        <translation>Le fichier fait %1 octets, plus que les %2 Mo que peut avoir un son du jeu.</translation>
    </message>
    <message>
        <source>Its sound is damaged and cannot be decoded.</source>
        <translation>Le son est endommagé et ne peut pas être décodé.</translation>
    </message>
    <message>
        <source>Its sound is damaged and cannot be decoded (%1).</source>
        <translation>Le son est endommagé et ne peut pas être décodé (%1).</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be opened.
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier son %1.
%2</translation>
    </message>
</context>
<context>
    <name>quintavo::CoachWindow</name>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Compact coach or full coach</source>
        <translation>Entraîneur compact ou complet</translation>
    </message>
    <message>
        <source>Switch between the full coach and a compact one over the table&apos;s title picture</source>
        <translation>Bascule entre l’entraîneur complet et un entraîneur compact posé sur l’image de titre de la table</translation>
    </message>
    <message>
        <source>Chart of %1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>Strategy chart the coach follows</source>
        <translation>Table de stratégie suivie par l’entraîneur</translation>
    </message>
    <message>
        <source>The strategy chart whose line the coach shows: the longer, the closer to the best hold</source>
        <translation>La table de stratégie dont l’entraîneur montre la ligne&#xa0;: plus elle est longue, plus elle est proche des meilleures cartes à garder</translation>
    </message>
    <message>
        <source>per point bet</source>
        <translation>par point misé</translation>
    </message>
    <message>
        <source>Show the points of the holds per point bet instead of for the bet of the hand</source>
        <translation>Affiche les points de chaque choix par point misé plutôt que pour la mise de la main</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Mistake record</source>
        <translation>Relevé des erreurs</translation>
    </message>
    <message>
        <source>Risk by bet</source>
        <translation>Risque par mise</translation>
    </message>
    <message>
        <source>Chance that the game ends, by bet</source>
        <translation>Probabilité que la partie se termine, par mise</translation>
    </message>
    <message>
        <source>bet</source>
        <translation>mise</translation>
    </message>
    <message>
        <source>ends within 100 hands</source>
        <translation>finit en 100 mains</translation>
    </message>
    <message>
        <source>ends before doubling</source>
        <translation>finit avant de doubler</translation>
    </message>
    <message>
        <source>Mistakes of the session, oldest first</source>
        <translation>Erreurs de la session, les plus anciennes d’abord</translation>
    </message>
    <message>
        <source>keep</source>
        <translation>garder</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>winning lines, %</source>
        <translation>gains, %</translation>
    </message>
    <message>
        <source>Holds of the mistake opened, best first</source>
        <translation>Choix de l’erreur ouverte, le meilleur d’abord</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>Distribution…</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Changement…</translation>
    </message>
    <message>
        <source>The cards are being dealt: the holds are ranked once all five are shown.</source>
        <translation>Les cartes sont en cours de distribution&#xa0;: les choix sont classés dès que les cinq sont visibles.</translation>
    </message>
    <message>
        <source>Back at the table: credit %1.</source>
        <translation>De retour à la table&#xa0;: crédit %1.</translation>
    </message>
    <message>
        <source>%1 points per point bet expected, %2</source>
        <translation>%1 points attendus par point misé, %2</translation>
    </message>
    <message>
        <source>%1 points below the best hold for the jackpot of %2 at bet %3 (with none, it is the best)</source>
        <translation>%1 points sous le meilleur, dû au jackpot de %2 à la mise %3 (sans lui, le meilleur)</translation>
    </message>
    <message>
        <source>%1 points below the best hold: a deal the chart does not fit</source>
        <translation>%1 points sous le meilleur choix&#xa0;: une donne que la table ne couvre pas</translation>
    </message>
    <message>
        <source>Strategy chart of %1 lines, line %2: %3, %4; %5</source>
        <translation>Table de stratégie de %1 lignes, ligne %2&#xa0;: %3, %4&#x202f;; %5</translation>
    </message>
    <message>
        <source>Low %1, High %2 points on average against taking the stake now</source>
        <translation>Basse %1, Haute %2 points en moyenne par rapport à encaisser la mise maintenant</translation>
    </message>
    <message>
        <source>Best: Take. %1.</source>
        <translation>Le mieux&#xa0;: Encaisser. %1.</translation>
    </message>
    <message>
        <source>Best: Low. %1.</source>
        <translation>Le mieux&#xa0;: Basse. %1.</translation>
    </message>
    <message>
        <source>Best: High. %1.</source>
        <translation>Le mieux&#xa0;: Haute. %1.</translation>
    </message>
    <message>
        <source>½ on the odd stake of %1 loses its odd point.</source>
        <translation>½ sur la mise impaire de %1 perd le point impair.</translation>
    </message>
    <message>
        <source>The chance that the game ends: between hands</source>
        <translation>La probabilité que la partie se termine&#xa0;: entre deux mains</translation>
    </message>
    <message>
        <source>Bet %1: game over within %2 hands %3, before %4 %5</source>
        <translation>Mise %1&#xa0;: fin en %2 mains %3, avant %4 %5</translation>
    </message>
    <message>
        <source>At bet %1 the game ends within %2 hands with a chance of %3, and before the credit reaches %4 with a chance of %5; bet %6 ends it least often for the same growth</source>
        <translation>À la mise %1, la partie se termine en %2 mains avec une probabilité de %3, et avant que le crédit atteigne %4 avec une probabilité de %5&#x202f;; la mise %6 la termine le moins souvent pour la même croissance</translation>
    </message>
    <message>
        <source>bet %1, ends the game least often for the same growth</source>
        <translation>mise %1, termine la partie le moins souvent pour la même croissance</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>mise %1</translation>
    </message>
    <message>
        <source>ends within %1 hands: %2</source>
        <translation>finit en %1 mains&#xa0;: %2</translation>
    </message>
    <message>
        <source>ends before the credit reaches %1: %2</source>
        <translation>finit avant que le crédit atteigne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No hand drawn yet.</source>
        <translation>Aucune main jouée pour l’instant.</translation>
    </message>
    <message>
        <source>%1 % of perfect play: the holds gave up %2 of %3 points expected. Mistakes: %4, major: %5 (costing %6 or more per point bet).</source>
        <translation>%1&#xa0;% du jeu parfait&#xa0;: les choix ont perdu %2 des %3 points attendus. Erreurs&#xa0;: %4, graves&#xa0;: %5 (coûtant %6 ou plus par point misé).</translation>
    </message>
    <message>
        <source>chart line %1</source>
        <translation>ligne %1 de la table</translation>
    </message>
    <message>
        <source>no chart line</source>
        <translation>aucune ligne de la table</translation>
    </message>
    <message>
        <source>Hand %1 (bet %2): %3 | kept %4 = %5, best %6 = %7, cost %8 (%9 per point bet), %10, %11</source>
        <translation>Main %1 (mise %2)&#xa0;: %3 | gardé %4 = %5, meilleur %6 = %7, coût %8 (%9 par point misé), %10, %11</translation>
    </message>
    <message>
        <source>major</source>
        <translation>grave</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>légère</translation>
    </message>
    <message>
        <source>5K</source>
        <extracomment>Two-letter short names of the paytable&apos;s lines in the holds list: five of a kind, royal flush, straight flush, four of a kind, full house, flush, straight, three of a kind, two pairs, jacks or better.</extracomment>
        <translation>5I</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>QF</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>CA</translation>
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
        <translation>QU</translation>
    </message>
    <message>
        <source>3K</source>
        <translation>BR</translation>
    </message>
    <message>
        <source>2P</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>JB</source>
        <translation>VM</translation>
    </message>
    <message>
        <source>win</source>
        <translation>gain</translation>
    </message>
    <message>
        <source>seven (neutral)</source>
        <translation>sept (neutre)</translation>
    </message>
    <message>
        <source>loss</source>
        <translation>perte</translation>
    </message>
    <message>
        <source>jolly (x3)</source>
        <translation>joker (x3)</translation>
    </message>
    <message>
        <source>bad jolly</source>
        <translation>mauvais joker</translation>
    </message>
    <message>
        <source>stake after, expected</source>
        <translation>mise après, espérée</translation>
    </message>
    <message>
        <source>credit after, expected</source>
        <translation>crédit après, espéré</translation>
    </message>
    <message>
        <source>jackpot after, expected</source>
        <translation>jackpot après, espéré</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>aucun gain</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>no winning line</source>
        <translation>aucune main gagnante</translation>
    </message>
    <message>
        <source>%1; any win %2 %</source>
        <translation>%1 ; un gain quelconque %2 %</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>aucune : tout changer</translation>
    </message>
    <message>
        <source>change all five cards</source>
        <translation>changer les cinq cartes</translation>
    </message>
    <message>
        <source>keep all five cards</source>
        <translation>garder les cinq cartes</translation>
    </message>
    <message>
        <source>keep %1</source>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>Quintavo coach</source>
        <translation>Entraîneur Quintavo</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>closes the coach (when a click gave it the keys)</source>
        <translation>ferme l’entraîneur (quand un clic lui a donné le clavier)</translation>
    </message>
    <message>
        <source>Holds, best first</source>
        <translation>Choix, le meilleur d’abord</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Double-up calls</source>
        <translation>Annonces du quitte ou double</translation>
    </message>
    <message>
        <source>Warn me before drawing to a hold that is not the best</source>
        <translation>M’avertir avant de changer avec un choix qui n’est pas le meilleur</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Double-up</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>After the draw</source>
        <translation>Cartes changées</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Choix des cartes</translation>
    </message>
    <message>
        <source>Waiting for a deal</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation>Entraîneur : %1</translation>
    </message>
    <message>
        <source>the best</source>
        <translation>le meilleur</translation>
    </message>
    <message>
        <source>%1 points less than the best</source>
        <translation>%1 points de moins que le meilleur</translation>
    </message>
    <message>
        <source>%1 points expected, %2</source>
        <translation>%1 points espérés, %2</translation>
    </message>
    <message>
        <source>Rank %1 of %2</source>
        <translation>Rang %1 sur %2</translation>
    </message>
    <message>
        <source>, your hold</source>
        <translation>, votre choix</translation>
    </message>
    <message>
        <source>The holds are ranked once a deal&apos;s five cards are shown.</source>
        <translation>Les choix sont classés dès que les cinq cartes d’une donne sont montrées.</translation>
    </message>
    <message>
        <source>Your hold: %1 — rank %2 of %3, </source>
        <translation>Votre choix : %1 — rang %2 sur %3, </translation>
    </message>
    <message>
        <source>Your hold: %1, rank %2 of %3, </source>
        <translation>Votre choix : %1, rang %2 sur %3, </translation>
    </message>
    <message>
        <source>costs %1 points against the best</source>
        <translation>coûte %1 points par rapport au meilleur</translation>
    </message>
    <message>
        <source>under %1 points less than the best</source>
        <translation>moins de %1 point de moins que le meilleur</translation>
    </message>
    <message>
        <source>%1: %2 (%)</source>
        <translation>%1 : %2 (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>agrees with the best hold</source>
        <translation>identique au meilleur choix</translation>
    </message>
    <message>
        <source>the best hold is worth %1 points more</source>
        <translation>le meilleur choix vaut %1 points de plus</translation>
    </message>
    <message>
        <source>Chart line %1: %2, %3 (%4)</source>
        <translation>Ligne %1 de la table : %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Chart line %1: %2, %3; %4</source>
        <translation>Ligne %1 de la table : %2, %3 ; %4</translation>
    </message>
    <message>
        <source>Not the best hold: it costs %1 points (best: %2). Press Change again to draw anyway.</source>
        <translation>Ce n’est pas le meilleur choix : il coûte %1 points (meilleur : %2). Appuyez de nouveau sur Changer pour changer quand même.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Best hold.</source>
        <translation>Meilleur choix.</translation>
    </message>
    <message>
        <source>Your hold cost %1 points; best was %2.</source>
        <translation>Votre choix a coûté %1 points ; le meilleur était %2.</translation>
    </message>
    <message>
        <source>%1, paid %2</source>
        <translation>%1, payé %2</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Aucun gain</translation>
    </message>
    <message>
        <source>%1 against %2 expected: luck %3 points.</source>
        <translation>%1 contre %2 espérés : chance %3 points.</translation>
    </message>
    <message>
        <source>Stake %1, credit %2, jackpot %3</source>
        <translation>Mise %1, crédit %2, jackpot %3</translation>
    </message>
    <message>
        <source>; turned %1</source>
        <translation> ; retournées %1</translation>
    </message>
    <message>
        <source>%1, %2: no call now</source>
        <translation>%1, %2 : pas d’annonce maintenant</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, %2: %3 %</source>
        <translation>%1, %2 : %3 %</translation>
    </message>
    <message>
        <source>%1, %2: %3 points</source>
        <translation>%1, %2 : %3 points</translation>
    </message>
    <message>
        <source>&lt; %1 %</source>
        <translation>&lt; %1 %</translation>
    </message>
    <message>
        <source>Hands played %1</source>
        <translation>Mains jouées %1</translation>
    </message>
    <message>
        <source>Hands played: %1</source>
        <translation>Mains jouées : %1</translation>
    </message>
    <message>
        <source>Best holds %1</source>
        <translation>Meilleurs choix %1</translation>
    </message>
    <message>
        <source>Holds equal to the best: %1 of %2</source>
        <translation>Choix égaux au meilleur : %1 sur %2</translation>
    </message>
    <message>
        <source>Cost of the others %1</source>
        <translation>Coût des autres %1</translation>
    </message>
    <message>
        <source>Total cost of the other holds: %1 points</source>
        <translation>Coût total des autres choix : %1 points</translation>
    </message>
    <message>
        <source>Won %1 / expected %2</source>
        <translation>Gagnés %1 / espérés %2</translation>
    </message>
    <message>
        <source>Points won: %1, against %2 expected</source>
        <translation>Points gagnés : %1, contre %2 espérés</translation>
    </message>
    <message>
        <source>Jackpots %1 (%2 points)</source>
        <translation>Jackpots %1 (%2 points)</translation>
    </message>
    <message>
        <source>Jackpots paid: %1, %2 points</source>
        <translation>Jackpots payés : %1, %2 points</translation>
    </message>
    <message>
        <source>Biggest win %1</source>
        <translation>Plus gros gain %1</translation>
    </message>
    <message>
        <source>Biggest win: %1</source>
        <translation>Plus gros gain : %1</translation>
    </message>
    <message>
        <source>Credit over time: no hand yet</source>
        <translation>Crédit au fil du temps : aucune main encore</translation>
    </message>
    <message>
        <source>Credit over time: from %1 to %2 over %3 hands, lowest %4, highest %5</source>
        <translation>Crédit au fil du temps : de %1 à %2 en %3 mains, minimum %4, maximum %5</translation>
    </message>
    <message>
        <source>credit over time</source>
        <translation>crédit au fil du temps</translation>
    </message>
</context>
<context>
    <name>quintavo::PracticeWindow</name>
    <message>
        <source>under %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>Quintavo practice</source>
        <translation>Quintavo&#xa0;: entraînement</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>1 to 5 hold, Enter confirms, R closes</source>
        <translation>1 à 5 gardent, Entrée valide, R ferme</translation>
    </message>
    <message>
        <source>Magic number</source>
        <translation>Numéro magique</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Jackpot pool</source>
        <translation>Montant du jackpot</translation>
    </message>
    <message>
        <source>&amp;Magic number</source>
        <translation>&amp;Numéro magique</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Mise</translation>
    </message>
    <message>
        <source>&amp;Jackpot pool</source>
        <translation>Montant du &amp;jackpot</translation>
    </message>
    <message>
        <source>Lines you missed come back</source>
        <translation>Les lignes manquées reviennent</translation>
    </message>
    <message>
        <source>Random deals</source>
        <translation>Donnes au hasard</translation>
    </message>
    <message>
        <source>One chart line</source>
        <translation>Une ligne du tableau</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>Chart line to drill</source>
        <translation>Ligne du tableau à travailler</translation>
    </message>
    <message>
        <source>&amp;Deals</source>
        <translation>&amp;Donnes</translation>
    </message>
    <message>
        <source>none: draw five</source>
        <translation>aucune&#xa0;: changez les cinq</translation>
    </message>
    <message>
        <source>all five cards</source>
        <translation>les cinq cartes</translation>
    </message>
    <message>
        <source>line %1 of %2: %3</source>
        <translation>ligne %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Preparing the odds…</source>
        <translation>Préparation des probabilités…</translation>
    </message>
    <message>
        <source>Choose your holds</source>
        <translation>Choisissez les cartes à garder</translation>
    </message>
    <message>
        <source>Graded</source>
        <translation>Évaluée</translation>
    </message>
    <message>
        <source>No deal of that line came up: a random hand</source>
        <translation>Aucune donne de cette ligne&#xa0;: une main au hasard</translation>
    </message>
    <message>
        <source>A line you missed</source>
        <translation>Une ligne que vous avez manquée</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Entraînement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next hand</source>
        <translation>Main suivante</translation>
    </message>
    <message>
        <source>Confirm hold</source>
        <translation>Valider le choix</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>GARDER</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Carte %1&#xa0;: %2, gardée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Card %1 held</source>
        <translation>Carte %1 gardée</translation>
    </message>
    <message>
        <source>Card %1 not held</source>
        <translation>Carte %1 non gardée</translation>
    </message>
    <message>
        <source>bet %1</source>
        <translation>mise %1</translation>
    </message>
    <message>
        <source>Right: the best hold, worth %1 points (%2).</source>
        <translation>Juste&#xa0;: le meilleur choix, qui vaut %1 points (%2).</translation>
    </message>
    <message>
        <source>It costs %1 points: %2 against %3 for the best hold (%4; rank %5 of 32).</source>
        <translation>Coûte %1 points&#xa0;: %2 contre %3 pour le meilleur choix (%4&#x202f;; rang %5 sur 32).</translation>
    </message>
    <message>
        <source>Best hold: %1</source>
        <translation>Meilleur choix&#xa0;: %1</translation>
    </message>
    <message>
        <source>agrees with the best hold</source>
        <translation>identique au meilleur choix</translation>
    </message>
    <message>
        <source>not the best hold here</source>
        <translation>pas le meilleur choix ici</translation>
    </message>
    <message>
        <source>Chart, %1 — keep %2 (%3)</source>
        <translation>Tableau, %1 — gardez %2 (%3)</translation>
    </message>
    <message>
        <source>Chart, %1, keep %2, %3</source>
        <translation>Tableau, %1, gardez %2, %3</translation>
    </message>
    <message>
        <source>Hands %1 · right %2 · total cost %3 points</source>
        <translation>Mains %1 · justes %2 · coût total %3 points</translation>
    </message>
    <message>
        <source>Hands %1, right %2, total cost %3 points</source>
        <translation>Mains %1, justes %2, coût total %3 points</translation>
    </message>
    <message>
        <source>No line missed now.</source>
        <translation>Aucune ligne manquée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Lines still missed: %1</source>
        <translation>Lignes encore manquées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quintavo::TINFO</name>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>Close the rules</source>
        <translation>Fermer les règles</translation>
    </message>
    <message>
        <source>Jolly card</source>
        <translation>Carte joker</translation>
    </message>
    <message>
        <source>Bad jolly card</source>
        <translation>Carte mauvais joker</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>For best play set screen at 800x600</source>
        <translation>Pour bien jouer, écran en 800x600</translation>
    </message>
    <message>
        <source>All above plus </source>
        <translation>Toutes plus</translation>
    </message>
    <message>
        <source>Every Jolly, Jackpot increases %1 Points.</source>
        <translation>Chaque joker ajoute %1 points au jackpot.</translation>
    </message>
    <message>
        <source>You win Jackpot when you get a Poker.</source>
        <translation>Vous gagnez le jackpot avec un carré.</translation>
    </message>
    <message>
        <source>1 Magic Number</source>
        <translation>1 numéro magique</translation>
    </message>
    <message>
        <source>2 Magic Numbers</source>
        <translation>2 numéros magiques</translation>
    </message>
    <message>
        <source>3 Magic Numbers</source>
        <translation>3 numéros magiques</translation>
    </message>
    <message>
        <source>4 Magic Numbers</source>
        <translation>4 numéros magiques</translation>
    </message>
    <message>
        <source>A to 6 =</source>
        <translation>De A à 6 =</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSE</translation>
    </message>
    <message>
        <source>8 to K =</source>
        <translation>De 8 à K =</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HAUTE</translation>
    </message>
    <message>
        <source>7 =</source>
        <translation>7 =</translation>
    </message>
    <message>
        <source>NEUTRAL</source>
        <translation>NEUTRE</translation>
    </message>
    <message>
        <source>win %1</source>
        <translation>gain %1</translation>
    </message>
    <message>
        <source>Loose %1% of</source>
        <translation>Perte de %1&#xa0;%</translation>
    </message>
    <message>
        <source>your credit !!!</source>
        <translation>du crédit&#x202f;!!!</translation>
    </message>
    <message>
        <source>WINNING HANDS</source>
        <translation>MAINS GAGNANTES</translation>
    </message>
    <message>
        <source>Normal Points</source>
        <translation>Points normaux</translation>
    </message>
    <message>
        <source>Joker Points</source>
        <translation>Points joker</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>MAGIC NUMBERS</source>
        <translation>NUMÉROS MAGIQUES</translation>
    </message>
    <message>
        <source>Normal Points plus:</source>
        <translation>Points normaux plus&#xa0;:</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>QUITTE OU DOUBLE</translation>
    </message>
    <message>
        <source>Bad Jolly</source>
        <translation>Mauvais joker</translation>
    </message>
</context>
<context>
    <name>quintavo::TMagicNumber</name>
    <message>
        <source>Choose your magic number</source>
        <translation>Choisissez votre numéro magique</translation>
    </message>
    <message>
        <source>Quintavo: choose a magic number</source>
        <translation>Quintavo&#xa0;: choisissez un numéro magique</translation>
    </message>
    <message>
        <source>Magic number %1</source>
        <translation>Numéro magique %1</translation>
    </message>
    <message>
        <source>highlighted: Enter picks it</source>
        <translation>en surbrillance&#xa0;: Entrée le choisit</translation>
    </message>
</context>
<context>
    <name>quintavo::TPRINCIPALE</name>
    <message>
        <source>SAVE THIS PICTURE TO %1</source>
        <translation>ENREGISTRER CETTE IMAGE DANS %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CRÉDIT</translation>
    </message>
    <message>
        <source>Clover</source>
        <translation>Trèfle à quatre feuilles</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>QUITTER LE JEU</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>SEXY/NORMAL</source>
        <translation>SEXY/NORMAL</translation>
    </message>
    <message>
        <source>Swap picture and title</source>
        <translation>Échanger image et titre</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>AMBIENT ON/OFF</source>
        <translation>MUSIQUE OUI/NON</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Musique oui ou non</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Jackpot paid out</source>
        <translation>Jackpot payé</translation>
    </message>
    <message>
        <source>Quintavo title picture</source>
        <translation>Image de titre de Quintavo</translation>
    </message>
    <message numerus="yes">
        <source>Bet, %n point</source>
        <translation>
            <numerusform>Mise, %n point</numerusform>
            <numerusform>Mise, %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bet, %n points</source>
        <translation>
            <numerusform>Mise, %n point</numerusform>
            <numerusform>Mise, %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 caption: %2</source>
        <translation>Légende de la carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 pays %2, lit</source>
        <translation>%1 paie %2, allumée</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 paie %2</translation>
    </message>
    <message>
        <source>%1 payout: %2</source>
        <translation>%1, gain&#xa0;: %2</translation>
    </message>
    <message>
        <source>Magic mark %1, flickering</source>
        <translation>Marque magique %1, clignote</translation>
    </message>
    <message>
        <source>Magic mark %1</source>
        <translation>Marque magique %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Image de récompense</translation>
    </message>
    <message>
        <source>Magic number %1</source>
        <translation>Numéro magique %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Card %1: %2, held</source>
        <translation>Carte %1&#xa0;: %2, gardée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quintavo::TRADDOPPIO</name>
    <message>
        <source>Anxious boy</source>
        <translation>Garçon inquiet</translation>
    </message>
    <message>
        <source>Cheering boy</source>
        <translation>Garçon qui exulte</translation>
    </message>
    <message>
        <source>Angry boy</source>
        <translation>Garçon en colère</translation>
    </message>
    <message>
        <source>RADDOPPIO</source>
        <translation>QUITTE OU DOUBLE</translation>
    </message>
    <message>
        <source>Double up</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CRÉDIT</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Moitié</translation>
    </message>
    <message>
        <source>Card suits</source>
        <translation>Couleurs des cartes</translation>
    </message>
    <message>
        <source>Jolly: stake times three</source>
        <translation>Joker&#xa0;: mise fois trois</translation>
    </message>
    <message>
        <source>Low or High?</source>
        <translation>Basse ou haute&#x202f;?</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Card %1: face down</source>
        <translation>Carte %1&#xa0;: face cachée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
