<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>cashvale::ui::aboutwindow</name>
    <message>
        <source>Thank you for playing Ca$hvale.
Found a problem? Report it on the project&apos;s issue tracker, saying what you did and what you saw.</source>
        <translation>Gracias por jugar a Ca$hvale.
¿Has encontrado un fallo? Infórmanos en el gestor de incidencias del proyecto y cuéntanos qué hiciste y qué viste.</translation>
    </message>
    <message>
        <source>About  Ca$hvale</source>
        <translation>Acerca de Ca$hvale</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versión 2.0</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Creado por:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::buywindow</name>
    <message>
        <source>How Many Shares?</source>
        <translation>Comprar acciones</translation>
    </message>
    <message>
        <source>How many shares of </source>
        <translation>¿Cuántas acciones de </translation>
    </message>
    <message>
        <source>at $</source>
        <translation>a $</translation>
    </message>
    <message>
        <source>each</source>
        <translation>cada una</translation>
    </message>
    <message>
        <source>do you wish to buy?   max.</source>
        <translation>quieres comprar?   máx.</translation>
    </message>
    <message>
        <source>How many shares</source>
        <translation>Número de acciones</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>How many shares of %1 at $%2 each do you wish to buy? max. %3</source>
        <translation>¿Cuántas acciones de %1 a %2&#xa0;$ cada una quieres comprar? Máximo: %3</translation>
    </message>
    <message>
        <source>at $%1 each</source>
        <extracomment>The line around the price, in the order the language writes it (&quot;zu je %1 $&quot;). The English dialog keeps its three boxes in their places instead.</extracomment>
        <translation>a %1&#xa0;$ cada una</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::creditswindow</name>
    <message>
        <source>MAIN PROGRAMER %1</source>
        <translation>PROGRAMACIÓN %1</translation>
    </message>
    <message>
        <source>CO PROGRAMER %1</source>
        <translation>COLABORACIÓN %1</translation>
    </message>
    <message>
        <source>SOUND GURU %1</source>
        <translation>GURÚ DEL SONIDO %1</translation>
    </message>
    <message>
        <source>BETA TESTER %1</source>
        <translation>PROBADOR BETA %1</translation>
    </message>
    <message>
        <source>SPECIAL THANKS TO %1</source>
        <translation>AGRADECIMIENTO ESPECIAL A %1</translation>
    </message>
    <message>
        <source>THE END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Thanks for playing Ca$hvale</source>
        <translation>Gracias por jugar a Ca$hvale</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::filewindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::highscoreswindow</name>
    <message>
        <source>Won</source>
        <translation>Ganada</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>The ten best games</source>
        <translation>Las diez mejores partidas</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>No game has ended yet.</source>
        <translation>Todavía no ha terminado ninguna partida.</translation>
    </message>
    <message>
        <source>Part of the high-score file could not be read; only what could is shown.</source>
        <translation>No se ha podido leer parte del archivo de puntuaciones; solo se muestra lo que se pudo leer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Esc: close</source>
        <translation>Esc: cerrar</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Cargada</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>the newest game</source>
        <translation>la partida más reciente</translation>
    </message>
    <message>
        <source>The newest game is in row %1.</source>
        <translation>La partida más reciente está en la fila %1.</translation>
    </message>
    <message>
        <source>The game you just played could not be kept in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the high-score file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>La partida que acabas de jugar no se ha podido guardar en «%1»: %2.</translation>
    </message>
    <message>
        <source>The game you just played did not rank among the ten best.</source>
        <translation>La partida que acabas de jugar no está entre las diez mejores.</translation>
    </message>
    <message>
        <source>Game over at objective %1</source>
        <translation>Fallido: objetivo %1</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Fecha (UTC)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Share of games won</source>
        <translation>Porcentaje de partidas ganadas</translation>
    </message>
    <message>
        <source>Best cash</source>
        <translation>Máximo efectivo</translation>
    </message>
    <message>
        <source>Longest game in days</source>
        <translation>Partida más larga en días</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Part of the statistics file could not be read; only what could is shown.</source>
        <translation>No se ha podido leer parte del archivo de estadísticas; solo se muestra lo que se pudo leer.</translation>
    </message>
    <message>
        <source>Clear &amp;High Scores</source>
        <translation>Borrar &amp;puntuaciones</translation>
    </message>
    <message>
        <source>Clear &amp;Statistics</source>
        <translation>Borrar &amp;estadísticas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share of the games, %1 a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The high scores could not be cleared in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>No se han podido borrar las mejores puntuaciones en «%1»: %2.</translation>
    </message>
    <message>
        <source>The statistics could not be cleared in &quot;%1&quot;: %2.</source>
        <translation>No se han podido borrar las estadísticas en «%1»: %2.</translation>
    </message>
    <message>
        <source>The game you just played could not be counted in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the statistics file, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>La partida que acabas de jugar no se ha podido contar en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::howtowindow</name>
    <message>
        <source>How to Play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Esc: close    Up, Down, Page Up, Page Down: scroll</source>
        <translation>Esc: cerrar    Arriba, Abajo, RePág, AvPág: desplazar</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::mainwindow</name>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Var.</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vta.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Cpra.</translation>
    </message>
    <message>
        <source>Double-click a company for its price history</source>
        <translation>Haz doble clic en una empresa para ver su historial de precios</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>EFECTIVO</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>VALOR EN ACCIONES</translation>
    </message>
    <message>
        <source>Days Left</source>
        <translation>Quedan</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <source>E&amp;xit Game</source>
        <translation>&amp;Salir del juego</translation>
    </message>
    <message>
        <source>&amp;View </source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Objective</source>
        <translation>&amp;Objetivo</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banco</translation>
    </message>
    <message>
        <source>&amp;Get Loan</source>
        <translation>&amp;Pedir préstamo</translation>
    </message>
    <message>
        <source>&amp;Pay Loan</source>
        <translation>&amp;Devolver préstamo</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de…</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Next &amp;Day</source>
        <translation>&amp;Día siguiente</translation>
    </message>
    <message>
        <source>&amp;Worth</source>
        <translation>&amp;Patrimonio</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::pricechart</name>
    <message>
        <source>%1, no days</source>
        <translation>%1, ningún día</translation>
    </message>
    <message>
        <source>%1, %2 %3: %4; now %5</source>
        <translation>%1, %2 %3: %4; ahora %5</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>; split on day %1</source>
        <translation>; split el día %1</translation>
    </message>
    <message>
        <source>; %1 splits, the last on day %2</source>
        <translation>; %1 splits, el último el día %2</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Gráfico de precios</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::pricehistorywindow</name>
    <message>
        <source>3 for 1</source>
        <translation>3 por 1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Price history table</source>
        <translation>Tabla del historial de precios</translation>
    </message>
    <message>
        <source>&amp;Table view</source>
        <translation>Ver &amp;tabla</translation>
    </message>
    <message>
        <source>Show the prices as a table instead of a chart</source>
        <translation>Muestra los precios en una tabla en lugar de un gráfico</translation>
    </message>
    <message>
        <source>Up, Down: previous, next stock    Esc: close</source>
        <translation>Arriba, Abajo: acción anterior, siguiente    Esc: cerrar</translation>
    </message>
    <message>
        <source>Price History: %1</source>
        <translation>Historial de precios: %1</translation>
    </message>
    <message>
        <source>You hold %1 shares, worth %2</source>
        <translation>Tienes %1 acciones, con un valor de %2</translation>
    </message>
    <message>
        <source>&amp;Chart view</source>
        <translation>Ver &amp;gráfico</translation>
    </message>
    <message>
        <source>Show the prices as a chart instead of a table</source>
        <translation>Muestra los precios en un gráfico en lugar de una tabla</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::worthchart</name>
    <message>
        <source>Your worth, no days</source>
        <translation>Tu patrimonio, ningún día</translation>
    </message>
    <message>
        <source>Your worth, %1 %2 from day %3: %4; now %5</source>
        <extracomment>%1 is the number of days, %2 &quot;day&quot; or &quot;days&quot;, %3 the first day&apos;s number, %4 the worth listed, %5 the latest.</extracomment>
        <translation>Tu patrimonio, %1 %2 desde el día %3: %4; ahora %5</translation>
    </message>
    <message>
        <source>; objective %1 reached on day %2</source>
        <translation>; objetivo %1 alcanzado el día %2</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Patrimonio</translation>
    </message>
    <message>
        <source>Worth chart</source>
        <translation>Gráfico del patrimonio</translation>
    </message>
</context>
<context>
    <name>cashvale::ui::worthwindow</name>
    <message>
        <source>Objective %1 reached</source>
        <translation>Objetivo %1 alcanzado</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Patrimonio</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Show your worth as a chart instead of a table</source>
        <translation>Muestra tu patrimonio en un gráfico en lugar de una tabla</translation>
    </message>
    <message>
        <source>Show your worth as a table instead of a chart</source>
        <translation>Muestra tu patrimonio en una tabla en lugar de un gráfico</translation>
    </message>
    <message>
        <source>Your Worth</source>
        <translation>Tu patrimonio</translation>
    </message>
    <message>
        <source>Your worth at the start of each day</source>
        <translation>Tu patrimonio al comienzo de cada día</translation>
    </message>
    <message>
        <source>Cash plus stock value, less what you owe the bank</source>
        <translation>Efectivo más valor en acciones, menos lo que debes al banco</translation>
    </message>
    <message>
        <source>Worth table</source>
        <translation>Tabla del patrimonio</translation>
    </message>
    <message>
        <source>Esc: close</source>
        <translation>Esc: cerrar</translation>
    </message>
    <message>
        <source>Loaded on day %1: a saved game keeps no earlier days.</source>
        <extracomment>%1 is the day of the whole game the saved game was loaded on.</extracomment>
        <translation>Cargada el día %1: una partida guardada no conserva los días anteriores.</translation>
    </message>
    <message>
        <source>This game is over: it stays here until the next game&apos;s first day.</source>
        <translation>Esta partida ha terminado: se queda aquí hasta el primer día de la partida siguiente.</translation>
    </message>
</context>
<context>
    <name>howto</name>
    <message>
        <source>What the game is</source>
        <translation>El juego</translation>
    </message>
    <message>
        <source>Ca$hvale is a stock-market game. You start with no cash, borrow from the bank and trade %1 industrial stocks, whose prices move once a day.</source>
        <translation>Ca$hvale es un juego de bolsa. Empiezas sin efectivo, pides prestado al banco y negocias con %1 acciones industriales, cuyos precios cambian una vez al día.</translation>
    </message>
    <message>
        <source>The objectives</source>
        <translation>Los objetivos</translation>
    </message>
    <message>
        <source>Each objective asks for cash in hand, with your loan paid back, when its days run out:</source>
        <translation>Cada objetivo pide efectivo en mano, con el préstamo devuelto, cuando se acaban sus días:</translation>
    </message>
    <message>
        <source>Objective %1: $%2 in %3 days.</source>
        <translation>Objetivo %1: %2&#xa0;$ en %3 días.</translation>
    </message>
    <message>
        <source>Only cash counts: shares you still hold then count for nothing, so sell them in time. %1 tells you the objective you are at, and %2 on the board counts down.</source>
        <translation>Solo cuenta el efectivo: las acciones que aún tengas entonces no valen nada, así que véndelas a tiempo. %1 te dice en qué objetivo estás, y «%2» en el tablero cuenta los días que quedan.</translation>
    </message>
    <message>
        <source>Meeting an objective starts the next one with your cash and shares; meeting the last wins the game, and missing any one ends it.</source>
        <translation>Al cumplir un objetivo empieza el siguiente, con tu efectivo y tus acciones; al cumplir el último ganas la partida, y si fallas uno, se acaba.</translation>
    </message>
    <message>
        <source>On meeting objective %1 you pay $%2 for your new car.</source>
        <translation>Al cumplir el objetivo %1 pagas %2&#xa0;$ por tu coche nuevo.</translation>
    </message>
    <message>
        <source>The bank</source>
        <translation>El banco</translation>
    </message>
    <message>
        <source>%1 lends you a fixed sum, and %2 pays it back with interest. You can have one loan at a time. A loan still open when the days run out ends the game, whatever your cash, so pay it back before then: you need more cash than you owe.</source>
        <translation>%1 te presta una suma fija, y %2 la devuelve con intereses. Solo puedes tener un préstamo a la vez. Un préstamo aún abierto cuando se acaban los días termina la partida, tengas el efectivo que tengas; devuélvelo antes: necesitas más efectivo del que debes.</translation>
    </message>
    <message>
        <source>Objective %1: the bank lends $%2 and takes back $%3, $%4 of it interest.</source>
        <translation>Objetivo %1: el banco te presta %2&#xa0;$ y recupera %3&#xa0;$, %4&#xa0;$ de ellos en intereses.</translation>
    </message>
    <message>
        <source>Prices and the board</source>
        <translation>Los precios y el tablero</translation>
    </message>
    <message>
        <source>%1 is yesterday&apos;s price, %2 today&apos;s, %3 the move between them, and %4 how many shares you hold. %5 is your money, %6 what your shares are worth now.</source>
        <translation>«%1» es el precio de ayer, «%2» el de hoy, «%3» la diferencia, y «%4» cuántas acciones tienes. «%5» es tu dinero, «%6» lo que valen ahora tus acciones.</translation>
    </message>
    <message>
        <source>Double-click a company, or press Enter on it, for its price history.</source>
        <translation>Haz doble clic en una empresa, o pulsa Intro en ella, para ver su historial de precios.</translation>
    </message>
    <message>
        <source>Splits</source>
        <translation>Desdoblamientos</translation>
    </message>
    <message>
        <source>A stock priced above $%1 splits %2 for 1 at the next day: its price is divided by %2, and your shares of it are multiplied by %2, so your holding keeps its worth.</source>
        <translation>Una acción de más de %1&#xa0;$ se desdobla %2 por 1 al día siguiente: su precio se divide entre %2 y tus acciones de ella se multiplican por %2, así que tu posición conserva su valor.</translation>
    </message>
    <message>
        <source>Buying and selling</source>
        <translation>Comprar y vender</translation>
    </message>
    <message>
        <source>Choose a symbol in the %1 list, type how many shares and press Enter; the box shows the most your cash pays for. Choosing a symbol in the %2 list sells all your shares of it at once, at today&apos;s price.</source>
        <translation>Elige un símbolo en la lista «%1», escribe cuántas acciones y pulsa Intro; la ventana muestra el máximo que paga tu efectivo. Elegir un símbolo en la lista «%2» vende al instante todas tus acciones de él, al precio de hoy.</translation>
    </message>
    <message>
        <source>Saving and loading</source>
        <translation>Guardar y cargar</translation>
    </message>
    <message>
        <source>%1 (%2) keeps the game in a file, and %3 (%4) takes it up again on the same day, at the same objective.</source>
        <translation>%1 (%2) guarda la partida en un archivo, y %3 (%4) la retoma el mismo día, en el mismo objetivo.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Every game that ends, won or over, goes on the table of the %1 best (%2). A win ranks first, then the higher objective, then more cash. A game you leave by quitting is not kept.</source>
        <translation>Cada partida que termina, ganada o perdida, entra en la tabla de las %1 mejores (%2). Una victoria va primero, luego el objetivo más alto, luego más efectivo. Una partida que abandonas al salir no se guarda.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1: this help. Tab and Shift+Tab move around the board, and the arrow keys choose a row in a list. Space or Enter on the picture, or %2, is the next day.</source>
        <translation>%1: esta ayuda. Tab y Mayús+Tab recorren el tablero, y las flechas eligen una fila en una lista. Espacio o Intro en la imagen, o %2, es el día siguiente.</translation>
    </message>
    <message>
        <source>%1: a new game. %2 or %3: quit. Esc closes a window; here the arrow keys, Page Up, Page Down, Home and End scroll.</source>
        <translation>%1: una partida nueva. %2 o %3: salir. Esc cierra una ventana; aquí las flechas, RePág, AvPág, Inicio y Fin desplazan el texto.</translation>
    </message>
    <message>
        <source>Each click on the picture at the right of the board, or %1, is a new day: every price moves up or down by a few dollars, more in some sectors than in others, and a day is counted off.</source>
        <translation>Cada clic en la imagen a la derecha del tablero, o %1, es un día nuevo: cada precio sube o baja unos dólares, más en unos sectores que en otros, y se descuenta un día.</translation>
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
        <translation>                                   Bienvenido a Ca$hvale
                                                 Versión 1.1
                                     Creado por: Quorvane

Eres un inversor de Ca$hvale. Ahora tienes que demostrar lo que vales. Pide un préstamo al banco y reúne 2000&#xa0;$ después de devolverlo. Tienes 100 días.</translation>
    </message>
    <message>
        <source>You only have 1 day left be sure you have enouph money in cash to meet your objective.</source>
        <translation>Solo te queda 1 día. Asegúrate de tener suficiente dinero en efectivo para cumplir tu objetivo.</translation>
    </message>
    <message>
        <source>Your objective is to get $2000 in cash, after paying back your loan, to prove yourself.  You will have 100 days.</source>
        <translation>Tu objetivo es reunir 2000&#xa0;$ en efectivo, después de devolver el préstamo, para demostrar lo que vales. Tendrás 100 días.</translation>
    </message>
    <message>
        <source>Your objective is to get $10000 in cash, after paying back your loan, for your new car.  You will have 150 days.</source>
        <translation>Tu objetivo es reunir 10.000&#xa0;$ en efectivo, después de devolver el préstamo, para tu coche nuevo. Tendrás 150 días.</translation>
    </message>
    <message>
        <source>Your objective is to get $50000 in cash, after paying back your loan, for your a downpayment on your new house.  You will have 200 days.</source>
        <translation>Tu objetivo es reunir 50.000&#xa0;$ en efectivo, después de devolver el préstamo, para la entrada de tu casa nueva. Tendrás 200 días.</translation>
    </message>
    <message>
        <source>Your objective is to </source>
        <extracomment>The objective of a level the game does not know; never reached in play.</extracomment>
        <translation>Tu objetivo es </translation>
    </message>
    <message>
        <source>Congratulations you have met objective #1<byte value="xd"/>
You now must make $10,000 for a new car.  You will have 150 days.</source>
        <translation>¡Enhorabuena, has cumplido el objetivo n.º&#xa0;1!
Ahora tienes que reunir 10.000&#xa0;$ para un coche nuevo. Tendrás 150 días.</translation>
    </message>
    <message>
        <source>Congratulations you have met objective #2<byte value="xd"/>
You now must make $50,000 for a downpayment on your new house. You will have 200 days.</source>
        <translation>¡Enhorabuena, has cumplido el objetivo n.º&#xa0;2!
Ahora tienes que reunir 50.000&#xa0;$ para la entrada de tu casa nueva. Tendrás 200 días.</translation>
    </message>
    <message>
        <source>Sorry you have not met your objective.<byte value="xd"/>
GAME OVER<byte value="xd"/>
<byte value="xd"/>
Do you wish to play again?</source>
        <translation>Lo siento, no has cumplido tu objetivo.
FIN DE LA PARTIDA

¿Quieres volver a jugar?</translation>
    </message>
    <message>
        <source>Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with more levels.</source>
        <translation>¡¡¡Enhorabuena, te has pasado esta versión de Ca$hvale!!! Estate atento a una nueva versión con más niveles.</translation>
    </message>
    <message>
        <source>You already have a loan. You have to pay back your first loan before you can get another.</source>
        <translation>Ya tienes un préstamo. Tienes que devolverlo antes de pedir otro.</translation>
    </message>
    <message>
        <source>Because of your poor credit you can only be authorised for a $%1 loan.<byte value="xd"/>
Remember to pay it back before your days run out.</source>
        <extracomment>%1 is the loan in dollars, digits only.</extracomment>
        <translation>Con tu mal historial crediticio, solo te pueden conceder un préstamo de %1&#xa0;$.
Recuerda devolverlo antes de que se te acaben los días.</translation>
    </message>
    <message>
        <source>The largest loan you qualify for is $%1<byte value="xd"/>
Remember to pay it back before your days run out.</source>
        <extracomment>%1 is the loan in dollars, digits only.</extracomment>
        <translation>El préstamo más alto que te pueden conceder es de %1&#xa0;$.
Recuerda devolverlo antes de que se te acaben los días.</translation>
    </message>
    <message>
        <source>You dont have a loan to pay back.</source>
        <translation>No tienes ningún préstamo que devolver.</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money to pay back you loan with intrest ($%1).</source>
        <extracomment>%1 is the repayment in dollars, digits only.</extracomment>
        <translation>No tienes suficiente dinero para devolver el préstamo con los intereses (%1&#xa0;$).</translation>
    </message>
    <message>
        <source>After intrest you owe the bank $%1<byte value="xd"/>
Are you ready to pay back your loan?</source>
        <extracomment>%1 is the repayment in dollars, digits only.</extracomment>
        <translation>Con los intereses, le debes %1&#xa0;$ al banco.
¿Quieres devolver ya el préstamo?</translation>
    </message>
    <message>
        <source>This stock has no price to buy at.</source>
        <translation>Esta acción no tiene precio de compra.</translation>
    </message>
    <message>
        <source>You don&apos;t have enouph money.</source>
        <translation>No tienes suficiente dinero.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <extracomment>A file name the save or load window cannot use.</extracomment>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: record %2 would hold %3, which is not a whole number.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 the value.</extracomment>
        <translation>No se puede guardar «%1»: el registro %2 contendría %3, que no es un número entero.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: record %2 would hold %3, too large to save exactly.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 the value.</extracomment>
        <translation>No se puede guardar «%1»: el registro %2 contendría %3, demasiado grande para guardarlo con exactitud.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the value of record %2 is too long for it.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>No se puede guardar «%1»: el valor del registro %2 no cabe en él.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the game holds a value the file cannot keep.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>No se puede guardar «%1»: la partida contiene un valor que el archivo no puede guardar.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the folder does not exist.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>No se puede guardar «%1»: la carpeta no existe.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>No se puede guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the file is too short to hold a saved game.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>No se puede cargar «%1»: el archivo es demasiado corto para contener una partida.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds a value of unknown type %3.</source>
        <extracomment>%1 is the file name, %2 a record number, %3 a number.</extracomment>
        <translation>No se puede cargar «%1»: el registro %2 contiene un valor de tipo desconocido %3.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the value in record %2 is cut off.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>No se puede cargar «%1»: el valor del registro %2 está cortado.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 does not hold a whole number.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>No se puede cargar «%1»: el registro %2 no contiene un número entero.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds fewer than 0 shares.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>No se puede cargar «%1»: el registro %2 contiene menos de 0 acciones.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the day count is below 1.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>No se puede cargar «%1»: el número de días es menor que 1.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: it is not a saved game.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>No se puede cargar «%1»: no es una partida guardada.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: there is no such file.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>No se puede cargar «%1»: ese archivo no existe.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, in lower case.</extracomment>
        <translation>No se puede cargar «%1»: %2.</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: &quot;%2&quot; is a link that another user made in a shared folder, and it is not followed.</source>
        <extracomment>%1 is the file name, %2 the link.</extracomment>
        <translation>No se puede guardar «%1»: «%2» es un enlace que otro usuario creó en una carpeta compartida, y no se sigue.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file &quot;%2&quot; belongs to another user.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>No se puede guardar «%1»: su archivo temporal «%2» pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file&apos;s name &quot;%2&quot; is taken by something that is not a regular file.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>No se puede guardar «%1»: el nombre de su archivo temporal «%2» lo ocupa algo que no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: its temporary file &quot;%2&quot; has another name too.</source>
        <extracomment>%1 is the file name, %2 the name of the temporary file the save writes first.</extracomment>
        <translation>No se puede guardar «%1»: su archivo temporal «%2» tiene también otro nombre.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another copy of the game is saving it.</source>
        <extracomment>%1 is the file name.</extracomment>
        <translation>No se puede guardar «%1»: otra instancia del juego lo está guardando.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it is not a regular file.</source>
        <extracomment>%1 is the file name: a device, a pipe or the like.</extracomment>
        <translation>No se puede guardar «%1»: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: record %2 holds a whole number too large to load exactly.</source>
        <extracomment>%1 is the file name, %2 a record number.</extracomment>
        <translation>No se puede cargar «%1»: el registro %2 contiene un número entero demasiado grande para cargarlo con exactitud.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: &quot;%2&quot; is a link that another user made in a shared folder, and it is not followed.</source>
        <extracomment>%1 is the file name, %2 the link.</extracomment>
        <translation>No se puede cargar «%1»: «%2» es un enlace que otro usuario creó en una carpeta compartida, y no se sigue.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: it is not a regular file.</source>
        <extracomment>%1 is the file name: a device, a pipe or the like.</extracomment>
        <translation>No se puede cargar «%1»: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>¿Seguro que quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the high scores? The statistics stay.</source>
        <extracomment>Asked in the high-score window before the ten best games are emptied.</extracomment>
        <translation>¿Seguro que quieres borrar las mejores puntuaciones? Las estadísticas se quedan.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the statistics? The high scores stay.</source>
        <extracomment>Asked in the high-score window before the statistics are set back to no games.</extracomment>
        <translation>¿Seguro que quieres borrar las estadísticas? Las mejores puntuaciones se quedan.</translation>
    </message>
</context>
</TS>
