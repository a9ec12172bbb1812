<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>cashvale::ui::aboutwindow</name>
    <message>
        <source>Thank you for playing Ca$hvale.
Found a problem? Report it on the project&apos;s issue tracker, saying what you did and what you saw.</source>
        <translation>Merci de jouer à Ca$hvale.
Un problème&#x202f;? Signalez-le sur le suivi des tickets du projet, en décrivant ce que vous avez fait et ce que vous avez vu.</translation>
    </message>
    <message>
        <source>About  Ca$hvale</source>
        <translation>À propos de Ca$hvale</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Créé par&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::buywindow</name>
    <message>
        <source>How Many Shares?</source>
        <translation>Achat d’actions</translation>
    </message>
    <message>
        <source>How many shares of </source>
        <translation>Combien d’actions </translation>
    </message>
    <message>
        <source>at $</source>
        <translation>à $</translation>
    </message>
    <message>
        <source>each</source>
        <translation>l’unité</translation>
    </message>
    <message>
        <source>do you wish to buy?   max.</source>
        <translation>achetez-vous&#x202f;?   max.</translation>
    </message>
    <message>
        <source>How many shares</source>
        <translation>Nombre d’actions</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>How many shares of %1 at $%2 each do you wish to buy? max. %3</source>
        <translation>Combien d’actions %1 à %2&#xa0;$ l’unité achetez-vous&#x202f;? Maximum&#xa0;: %3</translation>
    </message>
    <message>
        <source>at $%1 each</source>
        <extracomment>The line around the price, in the order the language writes it (&quot;zu je %1 $&quot;). The English dialog keeps its three boxes in their places instead.</extracomment>
        <translation>à %1&#xa0;$ l’unité</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::creditswindow</name>
    <message>
        <source>MAIN PROGRAMER %1</source>
        <translation>PROGRAMMATION %1</translation>
    </message>
    <message>
        <source>CO PROGRAMER %1</source>
        <translation>COLLABORATION %1</translation>
    </message>
    <message>
        <source>SOUND GURU %1</source>
        <translation>GOUROU DU SON %1</translation>
    </message>
    <message>
        <source>BETA TESTER %1</source>
        <translation>BÊTA-TESTEUR %1</translation>
    </message>
    <message>
        <source>SPECIAL THANKS TO %1</source>
        <translation>REMERCIEMENTS SPÉCIAUX À %1</translation>
    </message>
    <message>
        <source>THE END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Thanks for playing Ca$hvale</source>
        <translation>Merci d’avoir joué à Ca$hvale</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::filewindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::highscoreswindow</name>
    <message>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>The ten best games</source>
        <translation>Les dix meilleures parties</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Espèces</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>No game has ended yet.</source>
        <translation>Aucune partie terminée pour l’instant.</translation>
    </message>
    <message>
        <source>Part of the high-score file could not be read; only what could is shown.</source>
        <translation>Une partie du fichier des meilleurs scores n’a pas pu être lue&#x202f;; seul ce qui a pu l’être est affiché.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Esc: close</source>
        <translation>Échap&#xa0;: fermer</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>the newest game</source>
        <translation>la partie la plus récente</translation>
    </message>
    <message>
        <source>The newest game is in row %1.</source>
        <translation>La partie la plus récente est à la ligne %1.</translation>
    </message>
    <message>
        <source>The game you just played could not be kept in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the high-score file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>La partie que vous venez de jouer n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game you just played did not rank among the ten best.</source>
        <translation>La partie que vous venez de jouer ne figure pas parmi les dix meilleures.</translation>
    </message>
    <message>
        <source>Game over at objective %1</source>
        <translation>Échec à l’objectif %1</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Date (UTC)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Share of games won</source>
        <translation>Part des parties gagnées</translation>
    </message>
    <message>
        <source>Best cash</source>
        <translation>Record d’espèces</translation>
    </message>
    <message>
        <source>Longest game in days</source>
        <translation>Plus longue partie en jours</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Part of the statistics file could not be read; only what could is shown.</source>
        <translation>Une partie du fichier des statistiques n’a pas pu être lue&#x202f;; seul ce qui a pu l’être est affiché.</translation>
    </message>
    <message>
        <source>Clear &amp;High Scores</source>
        <translation>Effacer les &amp;meilleurs scores</translation>
    </message>
    <message>
        <source>Clear &amp;Statistics</source>
        <translation>Effacer les &amp;statistiques</translation>
    </message>
    <message>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share of the games, %1 a whole number from 0 to 100.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>The high scores could not be cleared in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>Les meilleurs scores n’ont pas pu être effacés dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The statistics could not be cleared in &quot;%1&quot;: %2.</source>
        <translation>Les statistiques n’ont pas pu être effacées dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game you just played could not be counted in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the statistics file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>La partie que vous venez de jouer n’a pas pu être comptée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::howtowindow</name>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Esc: close    Up, Down, Page Up, Page Down: scroll</source>
        <translation>Échap&#xa0;: fermer    Haut, Bas, Page préc., Page suiv.&#xa0;: défiler</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::mainwindow</name>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Var.</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Double-click a company for its price history</source>
        <translation>Double-cliquez sur une société pour voir l’historique de son cours</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>ESPÈCES</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>VALEUR DES ACTIONS</translation>
    </message>
    <message>
        <source>Days Left</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>&amp;Quitter le jeu</translation>
    </message>
    <message>
        <source>&amp;View </source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Objective</source>
        <translation>&amp;Objectif</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banque</translation>
    </message>
    <message>
        <source>&amp;Get Loan</source>
        <translation>&amp;Emprunter</translation>
    </message>
    <message>
        <source>&amp;Pay Loan</source>
        <translation>&amp;Rembourser l’emprunt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Next &amp;Day</source>
        <translation>&amp;Jour suivant</translation>
    </message>
    <message>
        <source>&amp;Worth</source>
        <translation>&amp;Patrimoine</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::pricechart</name>
    <message>
        <source>%1, no days</source>
        <translation>%1, aucun jour</translation>
    </message>
    <message>
        <source>%1, %2 %3: %4; now %5</source>
        <translation>%1, %2 %3&#xa0;: %4&#x202f;; actuellement %5</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>; split on day %1</source>
        <translation>&#x202f;; division le jour %1</translation>
    </message>
    <message>
        <source>; %1 splits, the last on day %2</source>
        <translation>&#x202f;; %1 divisions, la dernière le jour %2</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Graphique du cours</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::pricehistorywindow</name>
    <message>
        <source>3 for 1</source>
        <translation>3 pour 1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Price history table</source>
        <translation>Tableau de l’historique des cours</translation>
    </message>
    <message>
        <source>&amp;Table view</source>
        <translation>Vue en &amp;tableau</translation>
    </message>
    <message>
        <source>Show the prices as a table instead of a chart</source>
        <translation>Afficher les cours sous forme de tableau plutôt que de graphique</translation>
    </message>
    <message>
        <source>Up, Down: previous, next stock    Esc: close</source>
        <translation>Haut, Bas&#xa0;: action précédente, suivante    Échap&#xa0;: fermer</translation>
    </message>
    <message>
        <source>Price History: %1</source>
        <translation>Historique du cours&#xa0;: %1</translation>
    </message>
    <message>
        <source>You hold %1 shares, worth %2</source>
        <translation>Vous détenez %1 actions, d’une valeur de %2</translation>
    </message>
    <message>
        <source>&amp;Chart view</source>
        <translation>Vue en &amp;graphique</translation>
    </message>
    <message>
        <source>Show the prices as a chart instead of a table</source>
        <translation>Afficher les cours sous forme de graphique plutôt que de tableau</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::worthchart</name>
    <message>
        <source>Your worth, no days</source>
        <translation>Votre patrimoine, aucun jour</translation>
    </message>
    <message>
        <source>Your worth, %1 %2 from day %3: %4; now %5</source>
        <extracomment>%1 is the number of days, %2 &quot;day&quot; or &quot;days&quot;, %3 the first day&apos;s number, %4 the worth listed, %5 the latest.</extracomment>
        <translation>Votre patrimoine, %1 %2 depuis le jour %3&#xa0;: %4&#x202f;; actuellement %5</translation>
    </message>
    <message>
        <source>; objective %1 reached on day %2</source>
        <translation>&#x202f;; objectif %1 atteint le jour %2</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Patrimoine</translation>
    </message>
    <message>
        <source>Worth chart</source>
        <translation>Graphique du patrimoine</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::worthwindow</name>
    <message>
        <source>Objective %1 reached</source>
        <translation>Objectif %1 atteint</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Patrimoine</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Show your worth as a chart instead of a table</source>
        <translation>Afficher votre patrimoine sous forme de graphique plutôt que de tableau</translation>
    </message>
    <message>
        <source>Show your worth as a table instead of a chart</source>
        <translation>Afficher votre patrimoine sous forme de tableau plutôt que de graphique</translation>
    </message>
    <message>
        <source>Your Worth</source>
        <translation>Votre patrimoine</translation>
    </message>
    <message>
        <source>Your worth at the start of each day</source>
        <translation>Votre patrimoine au début de chaque jour</translation>
    </message>
    <message>
        <source>Cash plus stock value, less what you owe the bank</source>
        <translation>Espèces plus valeur des actions, moins ce que vous devez à la banque</translation>
    </message>
    <message>
        <source>Worth table</source>
        <translation>Tableau du patrimoine</translation>
    </message>
    <message>
        <source>Esc: close</source>
        <translation>Échap&#xa0;: fermer</translation>
    </message>
    <message>
        <source>Loaded on day %1: a saved game keeps no earlier days.</source>
        <extracomment>%1 is the day of the whole game the saved game was loaded on.</extracomment>
        <translation>Chargée le jour %1&#xa0;: une partie enregistrée ne garde pas les jours précédents.</translation>
    </message>
    <message>
        <source>This game is over: it stays here until the next game&apos;s first day.</source>
        <translation>Cette partie est terminée&#xa0;: elle reste ici jusqu’au premier jour de la partie suivante.</translation>
    </message>
</context>
<context>
    <name>howto</name>
    <message>
        <source>What the game is</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>Ca$hvale is a stock-market game. You start with no cash, borrow from the bank and trade %1 industrial stocks, whose prices move once a day.</source>
        <translation>Ca$hvale est un jeu de Bourse. Vous commencez sans argent, empruntez à la banque et négociez %1 actions industrielles, dont les cours changent une fois par jour.</translation>
    </message>
    <message>
        <source>The objectives</source>
        <translation>Les objectifs</translation>
    </message>
    <message>
        <source>Each objective asks for cash in hand, with your loan paid back, when its days run out:</source>
        <translation>Chaque objectif demande des espèces en main, emprunt remboursé, quand ses jours sont écoulés&#xa0;:</translation>
    </message>
    <message>
        <source>Objective %1: $%2 in %3 days.</source>
        <translation>Objectif %1&#xa0;: %2&#xa0;$ en %3 jours.</translation>
    </message>
    <message>
        <source>Only cash counts: shares you still hold then count for nothing, so sell them in time. %1 tells you the objective you are at, and %2 on the board counts down.</source>
        <translation>Seules les espèces comptent&#xa0;: les actions encore détenues alors ne valent rien, vendez-les donc à temps. %1 vous dit à quel objectif vous en êtes, et «&#xa0;%2&#xa0;» sur le plateau compte les jours restants.</translation>
    </message>
    <message>
        <source>Meeting an objective starts the next one with your cash and shares; meeting the last wins the game, and missing any one ends it.</source>
        <translation>Un objectif atteint ouvre le suivant, avec vos espèces et vos actions&#xa0;; atteindre le dernier gagne la partie, en manquer un y met fin.</translation>
    </message>
    <message>
        <source>On meeting objective %1 you pay $%2 for your new car.</source>
        <translation>En atteignant l’objectif %1, vous payez %2&#xa0;$ pour votre nouvelle voiture.</translation>
    </message>
    <message>
        <source>The bank</source>
        <translation>La banque</translation>
    </message>
    <message>
        <source>%1 lends you a fixed sum, and %2 pays it back with interest. You can have one loan at a time. A loan still open when the days run out ends the game, whatever your cash, so pay it back before then: you need more cash than you owe.</source>
        <translation>%1 vous prête une somme fixe, et %2 la rend avec les intérêts. Vous ne pouvez avoir qu’un emprunt à la fois. Un emprunt encore ouvert quand les jours sont écoulés met fin à la partie, quelles que soient vos espèces&#xa0;: remboursez-le avant, avec plus d’espèces que vous ne devez.</translation>
    </message>
    <message>
        <source>Objective %1: the bank lends $%2 and takes back $%3, $%4 of it interest.</source>
        <translation>Objectif %1&#xa0;: la banque prête %2&#xa0;$ et reprend %3&#xa0;$, dont %4&#xa0;$ d’intérêts.</translation>
    </message>
    <message>
        <source>Prices and the board</source>
        <translation>Les cours et le plateau</translation>
    </message>
    <message>
        <source>%1 is yesterday&apos;s price, %2 today&apos;s, %3 the move between them, and %4 how many shares you hold. %5 is your money, %6 what your shares are worth now.</source>
        <translation>«&#xa0;%1&#xa0;» est le cours de la veille, «&#xa0;%2&#xa0;» celui du jour, «&#xa0;%3&#xa0;» l’écart entre les deux, et «&#xa0;%4&#xa0;» le nombre d’actions que vous détenez. «&#xa0;%5&#xa0;» est votre argent, «&#xa0;%6&#xa0;» ce que valent vos actions maintenant.</translation>
    </message>
    <message>
        <source>Double-click a company, or press Enter on it, for its price history.</source>
        <translation>Double-cliquez sur une société, ou appuyez sur Entrée dessus, pour voir l’historique de son cours.</translation>
    </message>
    <message>
        <source>Splits</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>A stock priced above $%1 splits %2 for 1 at the next day: its price is divided by %2, and your shares of it are multiplied by %2, so your holding keeps its worth.</source>
        <translation>Une action cotée au-dessus de %1&#xa0;$ est divisée %2 pour 1 le jour suivant&#xa0;: son cours est divisé par %2 et vos actions de ce titre multipliées par %2, votre position garde donc sa valeur.</translation>
    </message>
    <message>
        <source>Buying and selling</source>
        <translation>Acheter et vendre</translation>
    </message>
    <message>
        <source>Choose a symbol in the %1 list, type how many shares and press Enter; the box shows the most your cash pays for. Choosing a symbol in the %2 list sells all your shares of it at once, at today&apos;s price.</source>
        <translation>Choisissez un symbole dans la liste «&#xa0;%1&#xa0;», tapez le nombre d’actions et appuyez sur Entrée&#xa0;; la fenêtre indique le maximum que vos espèces paient. Choisir un symbole dans la liste «&#xa0;%2&#xa0;» vend aussitôt toutes vos actions de ce titre, au cours du jour.</translation>
    </message>
    <message>
        <source>Saving and loading</source>
        <translation>Enregistrer et charger</translation>
    </message>
    <message>
        <source>%1 (%2) keeps the game in a file, and %3 (%4) takes it up again on the same day, at the same objective.</source>
        <translation>%1 (%2) garde la partie dans un fichier, et %3 (%4) la reprend au même jour, au même objectif.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Every game that ends, won or over, goes on the table of the %1 best (%2). A win ranks first, then the higher objective, then more cash. A game you leave by quitting is not kept.</source>
        <translation>Chaque partie terminée, gagnée ou perdue, entre au tableau des %1 meilleures (%2). Une victoire passe devant, puis l’objectif le plus haut, puis le plus d’espèces. Une partie que vous quittez n’est pas gardée.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>%1: this help. Tab and Shift+Tab move around the board, and the arrow keys choose a row in a list. Space or Enter on the picture, or %2, is the next day.</source>
        <translation>%1&#xa0;: cette aide. Tab et Maj+Tab parcourent le plateau, et les flèches choisissent une ligne dans une liste. Espace ou Entrée sur l’image, ou %2, passe au jour suivant.</translation>
    </message>
    <message>
        <source>%1: a new game. %2 or %3: quit. Esc closes a window; here the arrow keys, Page Up, Page Down, Home and End scroll.</source>
        <translation>%1&#xa0;: une nouvelle partie. %2 ou %3&#xa0;: quitter. Échap ferme une fenêtre&#xa0;; ici, les flèches, Page préc., Page suiv., Début et Fin font défiler.</translation>
    </message>
    <message>
        <source>Each click on the picture at the right of the board, or %1, is a new day: every price moves up or down by a few dollars, more in some sectors than in others, and a day is counted off.</source>
        <translation>Chaque clic sur l’image à droite du plateau, ou %1, est un nouveau jour&#xa0;: chaque cours monte ou baisse de quelques dollars, plus dans certains secteurs que dans d’autres, et un jour est décompté.</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>                                      Welcome to Ca$hvale<byte value="xd"/>
                                                 Version 1.1<byte value="xd"/>
                                     Created By: Quorvane<byte value="xd"/>
<byte value="xd"/>
You are a ca$hvale investor.  You now need to prove yourslef.  Aquire a loan from the bank, and make $2000 dolars after paying back your loan. You have 100 days.</source>
        <extracomment>The note at the start of every game. The first three lines are centred with blanks.</extracomment>
        <translation>                                Bienvenue dans Ca$hvale
                                                 Version 1.1
                                      Créé par&#xa0;: Quorvane

Vous êtes investisseur à Ca$hvale. À vous de faire vos preuves. Empruntez à la banque, puis réunissez 2000&#xa0;$ une fois votre emprunt remboursé. Vous avez 100 jours.</translation>
    </message>
    <message>
        <source>You only have 1 day left be sure you have enouph money in cash to meet your objective.</source>
        <translation>Il ne vous reste qu’un jour. Assurez-vous d’avoir assez de liquidités pour atteindre votre objectif.</translation>
    </message>
    <message>
        <source>Your objective is to get $2000 in cash, after paying back your loan, to prove yourself.  You will have 100 days.</source>
        <translation>Votre objectif&#xa0;: réunir 2000&#xa0;$ en liquide, emprunt remboursé, pour faire vos preuves. Vous avez 100 jours.</translation>
    </message>
    <message>
        <source>Your objective is to get $10000 in cash, after paying back your loan, for your new car.  You will have 150 days.</source>
        <translation>Votre objectif&#xa0;: réunir 10&#x202f;000&#xa0;$ en liquide, emprunt remboursé, pour votre nouvelle voiture. Vous avez 150 jours.</translation>
    </message>
    <message>
        <source>Your objective is to get $50000 in cash, after paying back your loan, for your a downpayment on your new house.  You will have 200 days.</source>
        <translation>Votre objectif&#xa0;: réunir 50&#x202f;000&#xa0;$ en liquide, emprunt remboursé, pour l’apport de votre nouvelle maison. Vous avez 200 jours.</translation>
    </message>
    <message>
        <source>Your objective is to </source>
        <extracomment>The objective of a level the game does not know; never reached in play.</extracomment>
        <translation>Votre objectif&#xa0;: </translation>
    </message>
    <message>
        <source>Congratulations you have met objective #1<byte value="xd"/>
You now must make $10,000 for a new car.  You will have 150 days.</source>
        <translation>Félicitations, vous avez atteint l’objectif nº&#xa0;1&#x202f;!
Il vous faut maintenant 10&#x202f;000&#xa0;$ pour une nouvelle voiture. Vous avez 150 jours.</translation>
    </message>
    <message>
        <source>Congratulations you have met objective #2<byte value="xd"/>
You now must make $50,000 for a downpayment on your new house. You will have 200 days.</source>
        <translation>Félicitations, vous avez atteint l’objectif nº&#xa0;2&#x202f;!
Il vous faut maintenant 50&#x202f;000&#xa0;$ pour l’apport de votre nouvelle maison. Vous avez 200 jours.</translation>
    </message>
    <message>
        <source>Sorry you have not met your objective.<byte value="xd"/>
GAME OVER<byte value="xd"/>
<byte value="xd"/>
Do you wish to play again?</source>
        <translation>Dommage, vous n’avez pas atteint votre objectif.
PARTIE TERMINÉE

Voulez-vous rejouer&#x202f;?</translation>
    </message>
    <message>
        <source>Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with more levels.</source>
        <translation>Félicitations, vous avez terminé cette version de Ca$hvale&#x202f;!!! Guettez une nouvelle version avec plus de niveaux.</translation>
    </message>
    <message>
        <source>You already have a loan. You have to pay back your first loan before you can get another.</source>
        <translation>Vous avez déjà un emprunt. Remboursez-le avant d’en obtenir un autre.</translation>
    </message>
    <message>
        <source>Because of your poor credit you can only be authorised for a $%1 loan.<byte value="xd"/>
Remember to pay it back before your days run out.</source>
        <extracomment>%1 is the loan in dollars, digits only.</extracomment>
        <translation>Vu vos faibles antécédents de crédit, la banque ne peut vous prêter que %1&#xa0;$.
Pensez à le rembourser avant la fin du temps imparti.</translation>
    </message>
    <message>
        <source>The largest loan you qualify for is $%1<byte value="xd"/>
Remember to pay it back before your days run out.</source>
        <extracomment>%1 is the loan in dollars, digits only.</extracomment>
        <translation>La banque peut vous prêter au plus %1&#xa0;$.
Pensez à le rembourser avant la fin du temps imparti.</translation>
    </message>
    <message>
        <source>You dont have a loan to pay back.</source>
        <translation>Vous n’avez aucun emprunt à rembourser.</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money to pay back you loan with intrest ($%1).</source>
        <extracomment>%1 is the repayment in dollars, digits only.</extracomment>
        <translation>Vous n’avez pas assez d’argent pour rembourser votre emprunt avec les intérêts (%1&#xa0;$).</translation>
    </message>
    <message>
        <source>After intrest you owe the bank $%1<byte value="xd"/>
Are you ready to pay back your loan?</source>
        <extracomment>%1 is the repayment in dollars, digits only.</extracomment>
        <translation>Avec les intérêts, vous devez %1&#xa0;$ à la banque.
Voulez-vous rembourser votre emprunt maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>This stock has no price to buy at.</source>
        <translation>Cette action n’a pas de cours auquel l’acheter.</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money.</source>
        <translation>Vous n’avez pas assez d’argent.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#x202f;?</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <extracomment>A file name the save or load window cannot use.</extracomment>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: record %2 would hold %3, which is not a whole number.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 the value.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: l’enregistrement nº&#xa0;%2 contiendrait %3, qui n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: record %2 would hold %3, too large to save exactly.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 the value.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: l’enregistrement nº&#xa0;%2 contiendrait %3, trop grand pour être enregistré exactement.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the value of record %2 is too long for it.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: la valeur de l’enregistrement nº&#xa0;%2 est trop longue pour lui.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the game holds a value the file cannot keep.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: la partie contient une valeur que le fichier ne peut pas conserver.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the folder does not exist.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the file is too short to hold a saved game.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: le fichier est trop court pour contenir une partie.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds a value of unknown type %3.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 a number.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: l’enregistrement nº&#xa0;%2 contient une valeur de type inconnu %3.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the value in record %2 is cut off.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: la valeur de l’enregistrement nº&#xa0;%2 est tronquée.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 does not hold a whole number.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: l’enregistrement nº&#xa0;%2 ne contient pas un nombre entier.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds fewer than 0 shares.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: l’enregistrement nº&#xa0;%2 contient moins de 0 action.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the day count is below 1.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: le nombre de jours est inférieur à 1.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: it is not a saved game.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas une partie enregistrée.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: there is no such file.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: &quot;%2&quot; is a link that another user made in a shared folder, and it is not followed.</source>
        <extracomment>%1 is the file name, %2 the link.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: «&#xa0;%2&#xa0;» est un lien créé par un autre utilisateur dans un dossier partagé, et il n’est pas suivi.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file &quot;%2&quot; belongs to another user.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: son fichier temporaire «&#xa0;%2&#xa0;» appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file&apos;s name &quot;%2&quot; is taken by something that is not a regular file.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: le nom de son fichier temporaire «&#xa0;%2&#xa0;» est pris par quelque chose qui n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file &quot;%2&quot; has another name too.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: son fichier temporaire «&#xa0;%2&#xa0;» porte aussi un autre nom.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another copy of the game is saving it.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: une autre instance du jeu est en train de l’enregistrer.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it is not a regular file.</source>
        <extracomment>%1 is the file name: a device, a pipe or the like.</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds a whole number too large to load exactly.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: l’enregistrement nº&#xa0;%2 contient un nombre entier trop grand pour être chargé exactement.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: &quot;%2&quot; is a link that another user made in a shared folder, and it is not followed.</source>
        <extracomment>%1 is the file name, %2 the link.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: «&#xa0;%2&#xa0;» est un lien créé par un autre utilisateur dans un dossier partagé, et il n’est pas suivi.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: it is not a regular file.</source>
        <extracomment>%1 is the file name: a device, a pipe or the like.</extracomment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high scores? The statistics stay.</source>
        <extracomment>Asked in the high-score window before the ten best games are emptied.</extracomment>
        <translation>Voulez-vous vraiment effacer les meilleurs scores&#x202f;? Les statistiques restent.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the statistics? The high scores stay.</source>
        <extracomment>Asked in the high-score window before the statistics are set back to no games.</extracomment>
        <translation>Voulez-vous vraiment effacer les statistiques&#x202f;? Les meilleurs scores restent.</translation>
    </message>
</context>
</TS>
