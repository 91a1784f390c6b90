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
        <translation>combinaisons gagnantes, %</translation>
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
        <translation>Changement des cartes…</translation>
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
