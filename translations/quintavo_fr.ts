<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <message>
        <source>quintavo: unexpected argument %1; see quintavo --help</source>
        <translation>quintavo : argument inattendu %1 ; voir quintavo --help</translation>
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
        <translation>Table de %1 lignes</translation>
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
        <translation>%1 points sous le meilleur choix à cause du jackpot de %2 à la mise %3 (sans jackpot, c’est le meilleur)</translation>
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
</TS>
