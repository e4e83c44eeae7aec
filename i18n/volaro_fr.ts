<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AircraftSelector</name>
    <message>
        <source>Select an aircraft...</source>
        <translation>Choisissez un avion...</translation>
    </message>
    <message>
        <source>Aircraft Selector</source>
        <translation>Choix de l&apos;avion</translation>
    </message>
</context>
<context>
    <name>BalanceChart</name>
    <message>
        <source>TOW outside</source>
        <translation>TOW hors limites</translation>
    </message>
    <message>
        <source>ZFW outside</source>
        <translation>ZFW hors limites</translation>
    </message>
    <message>
        <source>LW outside</source>
        <translation>LW hors limites</translation>
    </message>
    <message>
        <source>CG (% MAC)</source>
        <translation>Centrage (% MAC)</translation>
    </message>
    <message>
        <source>take-off</source>
        <translation>décollage</translation>
    </message>
    <message>
        <source>landing</source>
        <translation>atterrissage</translation>
    </message>
    <message>
        <source>Weight (1000 %1)</source>
        <translation>Masse (1000 %1)</translation>
    </message>
</context>
<context>
    <name>CFuelPlanner</name>
    <message>
        <source>Flight Information</source>
        <translation>Données du vol</translation>
    </message>
    <message>
        <source>Flying Distance *</source>
        <translation>Distance *</translation>
    </message>
    <message>
        <source>Cruising Altitude *</source>
        <translation>Niveau croisière *</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>Cost Index *</source>
        <translation>Cost index *</translation>
    </message>
    <message>
        <source>Final Fuel</source>
        <translation>Réserve finale</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Metric (kg)</source>
        <translation>Métrique (kg)</translation>
    </message>
    <message>
        <source>Imperial (lbs)</source>
        <translation>Impérial (lb)</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Fuel Management</source>
        <translation>Répartition du carburant</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTRAL</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROIT</translation>
    </message>
    <message>
        <source>Weight and Balance</source>
        <translation>Masse et centrage</translation>
    </message>
    <message>
        <source>Underload</source>
        <translation>Sous-charge</translation>
    </message>
    <message>
        <source>CG in % MAC</source>
        <translation>Centrage en % MAC</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Limites...</translation>
    </message>
    <message>
        <source>&amp;Import OFP...</source>
        <translation>&amp;Importer OFP...</translation>
    </message>
    <message>
        <source>&amp;Fetch OFP...</source>
        <translation>&amp;Obtenir OFP...</translation>
    </message>
    <message>
        <source>&amp;Export load sheet...</source>
        <translation>&amp;Devis de masse...</translation>
    </message>
    <message>
        <source>&amp;Balance chart...</source>
        <translation>&amp;Centrage...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Flight Plan</source>
        <translation>Plan de vol</translation>
    </message>
    <message>
        <source>Block fuel:</source>
        <translation>Carburant bloc :</translation>
    </message>
    <message>
        <source>&amp;computed</source>
        <translation>calc&amp;ulé</translation>
    </message>
    <message>
        <source>from the &amp;plan</source>
        <translation>du &amp;plan de vol</translation>
    </message>
    <message>
        <source>Fuel Planner</source>
        <translation>Calcul carburant</translation>
    </message>
    <message>
        <source>No CG limits known: Limits... to enter yours.</source>
        <translation>Limites de centrage inconnues : Limites... pour saisir les vôtres.</translation>
    </message>
    <message>
        <source>Limits: the manufacturer&apos;s charts, approximate.</source>
        <translation>Limites : abaques du constructeur, approximatives.</translation>
    </message>
    <message>
        <source>Limits: yours (Limits...).</source>
        <translation>Limites : les vôtres (Limites...).</translation>
    </message>
    <message>
        <source>Limits: the aircraft file&apos;s.</source>
        <translation>Limites : celles du fichier de l&apos;avion.</translation>
    </message>
    <message>
        <source>The latest flight plan of your SimBrief account.
Shift+click to change the SimBrief user name or pilot ID.</source>
        <translation>Le dernier plan de vol de votre compte SimBrief.
Maj+clic pour changer le nom d&apos;utilisateur ou l&apos;identifiant pilote SimBrief.</translation>
    </message>
    <message>
        <source>All the mandatory fields must be filled.</source>
        <translation>Tous les champs obligatoires doivent être remplis.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Warning.
This fuel quantity may be too low for this trip.
(%1 %2 do not fit in the tanks)</source>
        <translation>Attention.
Cette quantité de carburant risque d&apos;être insuffisante pour ce vol.
(%1 %2 ne tiennent pas dans les réservoirs)</translation>
    </message>
    <message>
        <source>Fuel Capacity Warning</source>
        <translation>Capacité des réservoirs</translation>
    </message>
    <message>
        <source>No take-off and landing CG: %1.</source>
        <translation>Pas de centrage au décollage ni à l&apos;atterrissage : %1.</translation>
    </message>
    <message>
        <source>%1, an overload
by %2</source>
        <translation>%1, surcharge
par la %2</translation>
    </message>
    <message>
        <source>%1
an overload</source>
        <translation>%1
surcharge</translation>
    </message>
    <message>
        <source>%1, limited
by %2</source>
        <translation>%1, limitée
par la %2</translation>
    </message>
    <message>
        <source>Limits %1 - %2 % MAC</source>
        <translation>Limites %1 - %2 % MAC</translation>
    </message>
    <message>
        <source>CG in % MAC, within the limits</source>
        <translation>Centrage en % MAC, dans les limites</translation>
    </message>
    <message>
        <source>Balance Chart %1</source>
        <translation>Graphique de centrage %1</translation>
    </message>
    <message>
        <source>max %1 %2</source>
        <translation>max %1 %2</translation>
    </message>
    <message>
        <source>none imported</source>
        <translation>aucun importé</translation>
    </message>
    <message>
        <source>in %1%2</source>
        <translation>en %1%2</translation>
    </message>
    <message>
        <source>, payload loaded</source>
        <translation>, charge marchande chargée</translation>
    </message>
    <message>
        <source>Import OFP</source>
        <translation>Importer l&apos;OFP</translation>
    </message>
    <message>
        <source>SimBrief flight plans (*.xml);;All files (*)</source>
        <translation>Plans de vol SimBrief (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The flight plan
%1</source>
        <translation>Le plan de vol
%1</translation>
    </message>
    <message>
        <source>The latest flight plan of %1</source>
        <translation>Le dernier plan de vol de %1</translation>
    </message>
    <message>
        <source>%1
cannot be imported: %2.
No field was changed.</source>
        <translation>%1
ne peut pas être importé : %2.
Aucun champ n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No load sheet is printed for this plan:
%1</source>
        <translation>Aucun devis de masse n&apos;est imprimé pour ce plan :
%1</translation>
    </message>
</context>
<context>
    <name>CKeyAssigner</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Key Assignment</source>
        <translation>Affectation de touche</translation>
    </message>
    <message>
        <source>%1 is already assigned to
</source>
        <translation>%1 est déjà affectée à
</translation>
    </message>
    <message>
        <source>
Replace: %1 gets %2, and %3 is left with no key.
Keep Both: both commands react to %2.</source>
        <translation>
Remplacer : %1 reçoit %2, et %3 reste sans touche.
Garder les deux : les deux commandes réagissent à %2.</translation>
    </message>
    <message>
        <source>
Replace: %1 gets %2, and the commands above are left with no key.
Keep Both: all these commands react to %2.</source>
        <translation>
Remplacer : %1 reçoit %2, et les commandes ci-dessus restent sans touche.
Garder les deux : toutes ces commandes réagissent à %2.</translation>
    </message>
    <message>
        <source>Key already assigned</source>
        <translation>Touche déjà affectée</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>ALT modifier is not authorized, please use another.</source>
        <translation>Le modificateur ALT n&apos;est pas autorisé, choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Press the key to assign,
then OK to accept or Cancel to abort.</source>
        <translation>Appuyez sur la touche à affecter,
puis OK pour valider ou Annuler.</translation>
    </message>
</context>
<context>
    <name>CKeyConfig</name>
    <message>
        <source>Key Assignment</source>
        <translation>Affectation de touche</translation>
    </message>
    <message>
        <source>&amp;Change Assignment</source>
        <translation>&amp;Changer l&apos;affectation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Key Assignments</source>
        <translation>Affectation des touches</translation>
    </message>
    <message>
        <source>Select a command</source>
        <translation>Choisissez une commande</translation>
    </message>
    <message>
        <source>Please select a command first.</source>
        <translation>Choisissez d&apos;abord une commande.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>key assignments</source>
        <translation>les affectations de touches</translation>
    </message>
</context>
<context>
    <name>CLimitsDialog</name>
    <message>
        <source>Forward CG</source>
        <translation>Centrage AV</translation>
    </message>
    <message>
        <source>Aft CG</source>
        <translation>Centrage AR</translation>
    </message>
    <message>
        <source>Where the figures come from</source>
        <translation>L&apos;origine des valeurs</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>abaques</translation>
    </message>
    <message>
        <source>aircraft file</source>
        <translation>fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>Limits %1</source>
        <translation>Limites %1</translation>
    </message>
    <message>
        <source>Your own limits of the %1, for another weight variant or where none is known, kept for you in the tools&apos; settings (never in the simulator&apos;s files). An empty field keeps the figure beside it.</source>
        <translation>Vos propres limites de l&apos;%1, pour une autre variante de masse ou là où aucune n&apos;est connue, conservées dans les réglages des outils (jamais dans les fichiers du simulateur). Un champ vide garde la valeur affichée à côté.</translation>
    </message>
    <message>
        <source>manufacturer&apos;s: %1 %2</source>
        <translation>constructeur : %1 %2</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source> by weight</source>
        <translation> selon la masse</translation>
    </message>
    <message>
        <source>%1, landing %2</source>
        <translation>%1, atterrissage %2</translation>
    </message>
    <message>
        <source>Weights: %1.</source>
        <translation>Masses : %1.</translation>
    </message>
    <message>
        <source>CG: %1.</source>
        <translation>Centrage : %1.</translation>
    </message>
    <message>
        <source>CG: the aircraft file&apos;s CG_forward_limit and CG_aft_limit.</source>
        <translation>Centrage : CG_forward_limit et CG_aft_limit du fichier de l&apos;avion.</translation>
    </message>
    <message>
        <source>The aircraft file&apos;s own CG limits, %1 to %2 % MAC, are not used.</source>
        <translation>Les limites de centrage du fichier de l&apos;avion, %1 à %2 % MAC, ne sont pas utilisées.</translation>
    </message>
    <message>
        <source>No public source gives this type&apos;s limits at its file&apos;s weights: yours are the only ones.</source>
        <translation>Aucune source publique ne donne les limites de ce type aux masses de son fichier : les vôtres sont les seules.</translation>
    </message>
    <message>
        <source>forward CG limit</source>
        <translation>limite avant de centrage</translation>
    </message>
    <message>
        <source>aft CG limit</source>
        <translation>limite arrière de centrage</translation>
    </message>
    <message>
        <source>The %1 must be from %2 to %3 %4</source>
        <translation>La %1 doit être comprise entre %2 et %3 %4</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Your limits were not kept: %1.</source>
        <translation>Vos limites n&apos;ont pas été conservées : %1.</translation>
    </message>
    <message>
        <source>%1: %2%3</source>
        <translation>%1 : %2%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>CMainMenuDlg</name>
    <message>
        <source>Aircraft Configuration</source>
        <translation>Configuration de l&apos;avion</translation>
    </message>
    <message>
        <source>Load Manager</source>
        <translation>Gestion du chargement</translation>
    </message>
    <message>
        <source>Fuel Planner</source>
        <translation>Calcul carburant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Volaro Config Volume 2</source>
        <translation>Volaro Config Volume 2</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Affectation des touches</translation>
    </message>
    <message>
        <source>NOTE: Any change made in the configuration window will be taken into account
           only next time the aircraft is loaded in Flight Simulator.</source>
        <translation>NOTE : toute modification faite dans la fenêtre de configuration ne sera prise en compte
           qu&apos;au prochain chargement de l&apos;avion dans Flight Simulator.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Sorry, this aircraft is not installed on your system</source>
        <translation>Désolé, cet avion n&apos;est pas installé sur votre système</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>new payload</source>
        <translation>la nouvelle charge marchande</translation>
    </message>
    <message>
        <source>The new payload has been saved in the aircraft file (aircraft.cfg).
It will be taken into account next time the aircraft is loaded in FS.</source>
        <translation>La nouvelle charge marchande a été enregistrée dans le fichier de l&apos;avion (aircraft.cfg).
Elle sera prise en compte au prochain chargement de l&apos;avion dans FS.</translation>
    </message>
</context>
<context>
    <name>CgLimits</name>
    <message>
        <source>CG limits of the aircraft file</source>
        <translation>Limites de centrage du fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>CG limits from the manufacturer&apos;s airport-planning charts, approximate</source>
        <translation>Limites de centrage des abaques aéroportuaires du constructeur, approximatives</translation>
    </message>
    <message>
        <source>CG limits entered by the pilot</source>
        <translation>Limites de centrage saisies par le pilote</translation>
    </message>
    <message>
        <source>ZFW CG %1 % MAC is forward of the limit %2 % MAC</source>
        <translation>Centrage ZFW %1 % MAC en avant de la limite %2 % MAC</translation>
    </message>
    <message>
        <source>ZFW CG %1 % MAC is aft of the limit %2 % MAC</source>
        <translation>Centrage ZFW %1 % MAC en arrière de la limite %2 % MAC</translation>
    </message>
    <message>
        <source>TOW CG %1 % MAC is forward of the take-off limit %2 % MAC</source>
        <translation>Centrage TOW %1 % MAC en avant de la limite décollage %2 % MAC</translation>
    </message>
    <message>
        <source>TOW CG %1 % MAC is aft of the take-off limit %2 % MAC</source>
        <translation>Centrage TOW %1 % MAC en arrière de la limite décollage %2 % MAC</translation>
    </message>
    <message>
        <source>LW CG %1 % MAC is forward of the landing limit %2 % MAC</source>
        <translation>Centrage LW %1 % MAC en avant de la limite atterrissage %2 % MAC</translation>
    </message>
    <message>
        <source>LW CG %1 % MAC is aft of the landing limit %2 % MAC</source>
        <translation>Centrage LW %1 % MAC en arrière de la limite atterrissage %2 % MAC</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>User Experience (Realism)</source>
        <translation>Expérience (réalisme)</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>IRS Alignment Time</source>
        <translation>Durée d&apos;alignement IRS</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Metric System (KG)</source>
        <translation>Métrique (kg)</translation>
    </message>
    <message>
        <source>Imperial System (Lbs)</source>
        <translation>Impérial (lb)</translation>
    </message>
    <message>
        <source>Panel Sound Volume</source>
        <translation>Volume sonore du tableau de bord</translation>
    </message>
    <message>
        <source>Network Flight</source>
        <translation>Vol en réseau</translation>
    </message>
    <message>
        <source>Use FSUIPC for Squawk Box 3 support</source>
        <translation>FSUIPC pour Squawk Box 3</translation>
    </message>
    <message>
        <source>MCDU Keyboard Input</source>
        <translation>Saisie MCDU au clavier</translation>
    </message>
    <message>
        <source>Key Modifiers</source>
        <translation>Modificateur</translation>
    </message>
    <message>
        <source>Key Locks</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Control-Shift</source>
        <translation>Ctrl-Maj</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr Num</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Cold &amp;&amp; Dark</source>
        <translation>Cold &amp;&amp; Dark</translation>
    </message>
    <message>
        <source>Pushback</source>
        <translation>Pushback</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PPU</source>
        <translation>PPU</translation>
    </message>
    <message>
        <source>Auto-Pause</source>
        <translation>Pause automatique</translation>
    </message>
    <message>
        <source>Pause 20 NM before Top of Descent</source>
        <translation>Pause 20 NM avant le TOD</translation>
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
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Cold &amp; Dark request</source>
        <translation>la demande Cold &amp; Dark</translation>
    </message>
    <message>
        <source>The aircraft will be Cold &amp; Dark
next time you load it in FS.</source>
        <translation>L&apos;avion sera Cold &amp; Dark
au prochain chargement dans FS.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>les préférences</translation>
    </message>
</context>
<context>
    <name>FlightBalance</name>
    <message>
        <source>aircraft.cfg lacks a value the centre of gravity needs</source>
        <translation>il manque à aircraft.cfg une valeur nécessaire au centrage</translation>
    </message>
    <message>
        <source>the plan is for a zero fuel weight of %1 %3, the payload saved in aircraft.cfg gives %2 %3</source>
        <translation>le plan est pour une masse sans carburant de %1 %3, la charge marchande enregistrée dans aircraft.cfg donne %2 %3</translation>
    </message>
    <message>
        <source>the [fuel] section of aircraft.cfg does not place the %1 tank</source>
        <translation>la section [fuel] de aircraft.cfg ne situe pas le réservoir %1</translation>
    </message>
    <message>
        <source>the aircraft is not installed</source>
        <translation>l&apos;avion n&apos;est pas installé</translation>
    </message>
</context>
<context>
    <name>FlightChart</name>
    <message>
        <source>No take-off and landing CG: %1</source>
        <translation>Pas de centrage au décollage ni à l&apos;atterrissage : %1</translation>
    </message>
</context>
<context>
    <name>FlightLimits</name>
    <message>
        <source>The zero fuel weight of %1 %3 is above
the maximum zero fuel weight of %2 %3 of this aircraft.
</source>
        <translation>La masse sans carburant de %1 %3 dépasse
la masse sans carburant maximale de %2 %3 de cet avion.
</translation>
    </message>
    <message>
        <source>The take-off weight of %1 %3 is above
the maximum take-off weight of %2 %3 of this aircraft.
</source>
        <translation>La masse au décollage de %1 %3 dépasse
la masse au décollage maximale de %2 %3 de cet avion.
</translation>
    </message>
    <message>
        <source>The landing weight of %1 %3 is above
the maximum landing weight of %2 %3 of this aircraft.
</source>
        <translation>La masse à l&apos;atterrissage de %1 %3 dépasse
la masse à l&apos;atterrissage maximale de %2 %3 de cet avion.
</translation>
    </message>
    <message>
        <source>Reduce the payload or the fuel.</source>
        <translation>Réduisez la charge marchande ou le carburant.</translation>
    </message>
</context>
<context>
    <name>FlightModel</name>
    <message>
        <source>The zero fuel weight of %1 %3 is below the empty weight
of %2 %3 of this aircraft: the plan is not for it.</source>
        <translation>La masse sans carburant de %1 %3 est inférieure à la masse à vide
de %2 %3 de cet avion : le plan n&apos;est pas pour lui.</translation>
    </message>
    <message>
        <source>The block fuel of %1 %3 does not fit in the tanks:
%2 %3 do not fit.</source>
        <translation>Le carburant bloc de %1 %3 ne tient pas dans les réservoirs :
%2 %3 ne tiennent pas.</translation>
    </message>
</context>
<context>
    <name>FlightPlanImport</name>
    <message>
        <source>an</source>
        <translation>un</translation>
    </message>
    <message>
        <source>a</source>
        <translation>un</translation>
    </message>
    <message>
        <source>the unit of its weights</source>
        <translation>l&apos;unité de ses masses</translation>
    </message>
    <message>
        <source>flying distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>cruising altitude</source>
        <translation>niveau de croisière</translation>
    </message>
    <message>
        <source>cost index</source>
        <translation>cost index</translation>
    </message>
    <message>
        <source>zero fuel weight</source>
        <translation>masse sans carburant</translation>
    </message>
    <message>
        <source>taxi fuel</source>
        <translation>carburant de roulage</translation>
    </message>
    <message>
        <source>aircraft type</source>
        <translation>type d&apos;avion</translation>
    </message>
    <message>
        <source>aircraft name</source>
        <translation>nom de l&apos;avion</translation>
    </message>
    <message>
        <source>airline</source>
        <translation>compagnie</translation>
    </message>
    <message>
        <source>flight number</source>
        <translation>numéro de vol</translation>
    </message>
    <message>
        <source>origin</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>destination</translation>
    </message>
    <message>
        <source>scheduled departure</source>
        <translation>départ prévu</translation>
    </message>
    <message>
        <source>passengers</source>
        <translation>passagers</translation>
    </message>
    <message>
        <source>operating empty weight</source>
        <translation>masse de base</translation>
    </message>
    <message>
        <source>block fuel</source>
        <translation>carburant bloc</translation>
    </message>
    <message>
        <source>trip fuel</source>
        <translation>carburant d&apos;étape</translation>
    </message>
    <message>
        <source>take-off weight</source>
        <translation>masse au décollage</translation>
    </message>
    <message>
        <source>landing weight</source>
        <translation>masse à l&apos;atterrissage</translation>
    </message>
    <message>
        <source>its %1 is &quot;%2&quot;, not a number</source>
        <translation>son %1 vaut « %2 », pas un nombre</translation>
    </message>
    <message>
        <source>its %1 of %2%3 is outside what the fuel planner accepts (%4 to %5%3)</source>
        <translation>son %1 de %2%3 sort de ce qu&apos;accepte le calcul carburant (%4 à %5%3)</translation>
    </message>
    <message>
        <source>it is not a flight plan: its first element is &lt;%1&gt;, not &lt;OFP&gt;</source>
        <translation>ce n&apos;est pas un plan de vol : son premier élément est &lt;%1&gt;, pas &lt;OFP&gt;</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1, column %2: %3)</source>
        <translation>ce n&apos;est pas du XML bien formé (ligne %1, colonne %2 : %3)</translation>
    </message>
    <message>
        <source>it holds no XML element</source>
        <translation>il ne contient aucun élément XML</translation>
    </message>
    <message>
        <source>%1 or %2 (%3)</source>
        <translation>%1 ou %2 (%3)</translation>
    </message>
    <message>
        <source>it has no </source>
        <translation>il y manque </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>it is for %1 %2%3, which is not an %4</source>
        <translation>il est pour %1 %2%3, qui n&apos;est pas un %4</translation>
    </message>
    <message>
        <source>it is for the %1 (%2), not for the %3 chosen</source>
        <translation>il est pour l&apos;%1 (%2), pas pour l&apos;%3 choisi</translation>
    </message>
    <message>
        <source>its %1 is &quot;%2&quot;, not kgs or lbs</source>
        <translation>son %1 vaut « %2 », ni kgs ni lbs</translation>
    </message>
    <message>
        <source>its %1 of %2 lb is below 1 kg</source>
        <translation>son %1 de %2 lb est inférieur à 1 kg</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>il ne peut pas être ouvert : %1</translation>
    </message>
</context>
<context>
    <name>FuelUnits</name>
    <message>
        <source>The flying distance of %1 NM is too short
for a cruising altitude of %2 ft:
the climb and the descent alone take about %3 NM.
This fuel plan is not valid.</source>
        <translation>La distance de %1 NM est trop courte
pour une altitude de croisière de %2 ft :
la montée et la descente seules prennent environ %3 NM.
Ce plan carburant n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>PlanPayload</name>
    <message>
        <source>it has no &lt;weights&gt;&lt;pax_count&gt; (passengers)</source>
        <translation>il y manque &lt;weights&gt;&lt;pax_count&gt; (passagers)</translation>
    </message>
    <message>
        <source>its &lt;weights&gt;&lt;pax_count&gt; (passengers) of %1 is more than the %2 seats of the %3</source>
        <translation>son &lt;weights&gt;&lt;pax_count&gt; (passagers) de %1 dépasse les %2 sièges de l&apos;%3</translation>
    </message>
    <message>
        <source>its &lt;weights&gt;&lt;est_zfw&gt; (zero fuel weight) of %1 %2 is below the empty weight of the %3 (%4 kg)</source>
        <translation>son &lt;weights&gt;&lt;est_zfw&gt; (masse sans carburant) de %1 %2 est inférieur à la masse à vide de l&apos;%3 (%4 kg)</translation>
    </message>
    <message>
        <source>its zero fuel weight cannot be loaded into the %1</source>
        <translation>sa masse sans carburant ne peut pas être chargée dans l&apos;%1</translation>
    </message>
    <message>
        <source>Passengers: %1 (the plan: %2)</source>
        <translation>Passagers : %1 (le plan : %2)</translation>
    </message>
    <message>
        <source>Cargo: %1 %2, both holds at %3 %</source>
        <translation>Fret : %1 %2, les deux soutes à %3 %</translation>
    </message>
    <message>
        <source>ZFW loaded: %1 %3 (the plan: %2 %3)</source>
        <translation>ZFW chargée : %1 %3 (le plan : %2 %3)</translation>
    </message>
    <message>
        <source>The plan&apos;s empty weight (OEW) is %1 %3, aircraft.cfg&apos;s %2 %3</source>
        <translation>La masse de base du plan (OEW) est de %1 %3, celle de aircraft.cfg de %2 %3</translation>
    </message>
    <message>
        <source>Loaded %1 pax (plan %2), cargo %3 % = %4 %6, ZFW %5 %6</source>
        <translation>Chargé %1 pax (plan %2), fret %3 % = %4 %6, ZFW %5 %6</translation>
    </message>
    <message>
        <source> (plan %1 %2).</source>
        <translation> (plan %1 %2).</translation>
    </message>
    <message>
        <source> Plan OEW %1 %3, aircraft.cfg %2 %3.</source>
        <translation> OEW du plan %1 %3, aircraft.cfg %2 %3.</translation>
    </message>
</context>
<context>
    <name>PlanValidity</name>
    <message>
        <source>The cruising altitude of %1 ft is above %2 ft,
the highest level of the aircraft&apos;s performance tables.
This fuel plan is not valid.</source>
        <translation>L&apos;altitude de croisière de %1 ft dépasse %2 ft,
le niveau le plus haut des tables de performances de l&apos;avion.
Ce plan carburant n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The trip fuel comes out at %1 kg, below zero.
This fuel plan is not valid.</source>
        <translation>Le carburant d&apos;étape calculé est de %1 kg, inférieur à zéro.
Ce plan carburant n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The weights of this flight are beyond what the tools can count.
This fuel plan is not valid.</source>
        <translation>Les masses de ce vol dépassent ce que les outils savent compter.
Ce plan carburant n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>TypeLimits</name>
    <message>
        <source>the manufacturer&apos;s A330 Airplane Characteristics for Airport Planning (AC), Rev. 20, section 2-1-1 (weight variant WV020)</source>
        <translation>le document A330 Airplane Characteristics for Airport Planning (AC) du constructeur, rév. 20, section 2-1-1 (variante de masse WV020)</translation>
    </message>
    <message>
        <source>the manufacturer&apos;s airport-planning charts (same document, section 7-4-1, Landing Gear Loading on Pavement), read off to about 0.3 % MAC</source>
        <translation>les abaques aéroportuaires du constructeur (même document, section 7-4-1, Landing Gear Loading on Pavement), lus à environ 0,3 % MAC près</translation>
    </message>
    <message>
        <source>For simulation only: these figures are not for real-world operation.</source>
        <translation>Pour la simulation uniquement : ces valeurs ne sont pas destinées à l&apos;exploitation réelle.</translation>
    </message>
</context>
<context>
    <name>Upgrade2Dlg</name>
    <message>
        <source>Volaro Upgrade v2 Installer</source>
        <translation>Installation de Volaro Upgrade v2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>You can not exit now before the aircraft gauge has 
been upgraded to version 2.</source>
        <translation>Vous ne pouvez pas quitter avant que la jauge de l&apos;avion 
ait été mise à jour en version 2.</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABANDON</translation>
    </message>
    <message>
        <source>This application installs the Volaro Upgrade v2 and upgrades all the aircrafts accordingly.</source>
        <translation>Cette application installe Volaro Upgrade v2 et met à jour tous les avions en conséquence.</translation>
    </message>
</context>
<context>
    <name>UpgradeRun</name>
    <message>
        <source>Start the upgrader with the simulator folder as its argument.</source>
        <translation>Lancez upgrader avec le dossier du simulateur en argument.</translation>
    </message>
    <message>
        <source>No simulator folder was given on the command line: the gauges were looked for at the root of the current drive.</source>
        <translation>Aucun dossier du simulateur n&apos;a été donné sur la ligne de commande : les jauges ont été cherchées à la racine du lecteur courant.</translation>
    </message>
    <message>
        <source>The simulator folder %1 does not exist.</source>
        <translation>Le dossier du simulateur %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No gauge of the package was found in %1.</source>
        <translation>Aucune jauge du paquet n&apos;a été trouvée dans %1.</translation>
    </message>
    <message>
        <source>Nothing can be upgraded there: start the upgrader with the simulator folder the package is installed in.</source>
        <translation>Rien ne peut y être mis à jour : lancez upgrader avec le dossier du simulateur où le paquet est installé.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>START is not offered: there is no gauge here to upgrade, as told below.</source>
        <translation>DÉMARRER n&apos;est pas proposé : il n&apos;y a ici aucune jauge à mettre à jour, comme expliqué ci-dessous.</translation>
    </message>
    <message>
        <source>Press &apos;End&apos; to exit.</source>
        <translation>Appuyez sur « Fin » pour quitter.</translation>
    </message>
    <message>
        <source>This application will upgrade your Volaro aircrafts from Upgrade Version 1 to Version 2.</source>
        <translation>Cette application va mettre à jour vos avions Volaro de l&apos;Upgrade version 1 à la version 2.</translation>
    </message>
    <message>
        <source>This is for Upgrade V1 users ONLY, you MUST have the Upgrade Version 1 installed.</source>
        <translation>Réservé aux utilisateurs de l&apos;Upgrade V1 : l&apos;Upgrade version 1 DOIT être installé.</translation>
    </message>
    <message>
        <source>Don&apos;t be surprised if you see DOS windows appear and disappear.</source>
        <translation>Ne soyez pas surpris de voir des fenêtres DOS apparaître et disparaître.</translation>
    </message>
    <message>
        <source>Press &apos;START&apos; to begin...</source>
        <translation>Appuyez sur « DÉMARRER » pour commencer...</translation>
    </message>
    <message>
        <source>The install log %1 could not be written: %2.</source>
        <translation>Le journal d&apos;installation %1 n&apos;a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>No panel update needed.</source>
        <translation>Aucune mise à jour du tableau de bord nécessaire.</translation>
    </message>
    <message>
        <source>%1 gauge not installed, skipping</source>
        <translation>Jauge %1 non installée, ignorée</translation>
    </message>
    <message>
        <source>- Starting Update of the %1 gauge -</source>
        <translation>- Début de la mise à jour de la jauge %1 -</translation>
    </message>
    <message>
        <source>Checking the existence of the gauge backup...</source>
        <translation>Recherche de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Upgrade v1 gauge file %1 already backup</source>
        <translation>Fichier de jauge Upgrade v1 %1 déjà sauvegardé</translation>
    </message>
    <message>
        <source>Upgrade v1 backup gauge file not found</source>
        <translation>Sauvegarde de la jauge Upgrade v1 introuvable</translation>
    </message>
    <message>
        <source>Checking the signature of the base gauge...</source>
        <translation>Vérification de la signature de la jauge de base...</translation>
    </message>
    <message>
        <source>Valid (Upgrade v1)</source>
        <translation>Valide (Upgrade v1)</translation>
    </message>
    <message>
        <source>Valid (MCDU Upgrade)</source>
        <translation>Valide (MCDU Upgrade)</translation>
    </message>
    <message>
        <source>The %1 gauge was not found...</source>
        <translation>La jauge %1 est introuvable...</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The %1 gauge is not the right one.
Please install Upgrade v1 first.</source>
        <translation>La jauge %1 n&apos;est pas la bonne.
Installez d&apos;abord l&apos;Upgrade v1.</translation>
    </message>
    <message>
        <source>Creating backup gauge...</source>
        <translation>Création de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copie de %1 vers %2</translation>
    </message>
    <message>
        <source>Error in copying the backup gauge file</source>
        <translation>Erreur lors de la copie de la sauvegarde de la jauge</translation>
    </message>
    <message>
        <source>Creating the new gauge...</source>
        <translation>Création de la nouvelle jauge...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Error in launching the patching program...</source>
        <translation>Erreur au lancement du programme de correctif...</translation>
    </message>
    <message>
        <source>Checking the signature of the generated gauge...</source>
        <translation>Vérification de la signature de la jauge créée...</translation>
    </message>
    <message>
        <source>Successful.</source>
        <translation>Réussi.</translation>
    </message>
    <message>
        <source>The new gauge generation was not successful.
Check failed...</source>
        <translation>La création de la nouvelle jauge a échoué.
Vérification négative...</translation>
    </message>
    <message>
        <source>The new gauge file could not be found.
Generation failed...</source>
        <translation>Le fichier de la nouvelle jauge est introuvable.
La création a échoué...</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Faulty generated gauge deleted.</source>
        <translation>Jauge défectueuse supprimée.</translation>
    </message>
    <message>
        <source>The faulty generated gauge could not be deleted</source>
        <translation>La jauge défectueuse n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Restoring the backup gauge...</source>
        <translation>Restauration de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Gauge restore completed.</source>
        <translation>Jauge restaurée.</translation>
    </message>
    <message>
        <source>The backup gauge could not be restored</source>
        <translation>La sauvegarde de la jauge n&apos;a pas pu être restaurée</translation>
    </message>
    <message>
        <source>Updating aircraft.cfg...</source>
        <translation>Mise à jour de aircraft.cfg...</translation>
    </message>
    <message>
        <source>Creating a backup copy of the aircraft.cfg file named aircraft.upg1...</source>
        <translation>Sauvegarde du fichier aircraft.cfg sous le nom aircraft.upg1...</translation>
    </message>
    <message>
        <source>Error in copying the backup aircraft file</source>
        <translation>Erreur lors de la copie de la sauvegarde du fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>The aircraft file could not be updated: %1 (it is missing or cannot be read)</source>
        <translation>Le fichier de l&apos;avion n&apos;a pas pu être mis à jour : %1 (absent ou illisible)</translation>
    </message>
    <message>
        <source>Aircraft updated (ADF2 added).</source>
        <translation>Avion mis à jour (ADF2 ajouté).</translation>
    </message>
    <message>
        <source>The aircraft file could not be updated: %1 (%2)</source>
        <translation>Le fichier de l&apos;avion n&apos;a pas pu être mis à jour : %1 (%2)</translation>
    </message>
    <message>
        <source>Upgrade v2 already installed.</source>
        <translation>Upgrade v2 déjà installé.</translation>
    </message>
    <message>
        <source>%1 successfully upgraded in v2.</source>
        <translation>%1 mis à jour en v2 avec succès.</translation>
    </message>
    <message>
        <source>Fatal error for %1</source>
        <translation>Erreur fatale pour %1</translation>
    </message>
    <message>
        <source>Installation of Upgrade v2 successfully completed !!</source>
        <translation>Installation de l&apos;Upgrade v2 réussie !</translation>
    </message>
    <message>
        <source>Errors occured, please see the log file: %1</source>
        <translation>Des erreurs se sont produites, voyez le journal : %1</translation>
    </message>
    <message>
        <source>The simulator folder &quot;%1&quot; contains characters that the upgrade cannot use in a path.</source>
        <translation>Le dossier du simulateur « %1 » contient des caractères que la mise à jour ne peut pas utiliser dans un chemin.</translation>
    </message>
    <message>
        <source>The simulator folder given on the command line is too long: at most %1 characters can be used.</source>
        <translation>Le dossier du simulateur donné sur la ligne de commande est trop long : %1 caractères au plus peuvent être utilisés.</translation>
    </message>
</context>
<context>
    <name>art</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Realism, units, sound, MCDU keyboard, cold &amp; dark</source>
        <translation>Réalisme, unités, son, clavier MCDU, cold &amp; dark</translation>
    </message>
    <message>
        <source>Load Manager</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Passengers, cargo and zero fuel weight</source>
        <translation>Passagers, fret et masse sans carburant</translation>
    </message>
    <message>
        <source>Fuel Planner</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Trip fuel, reserves, block fuel and tanks</source>
        <translation>Carburant d&apos;étape, réserves, carburant bloc, réservoirs</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Keyboard shortcuts for 85 cockpit commands</source>
        <translation>Raccourcis clavier de 85 commandes du cockpit</translation>
    </message>
    <message>
        <source>preferences of the aircraft package</source>
        <translation>préférences du paquet de l&apos;avion</translation>
    </message>
    <message>
        <source>Passengers</source>
        <translation>Passagers</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Fret</translation>
    </message>
    <message>
        <source>Zero Fuel Weight</source>
        <translation>Masse sans carburant</translation>
    </message>
    <message>
        <source>Twin-engine, long range</source>
        <translation>Biréacteur, long-courrier</translation>
    </message>
    <message>
        <source>Twin-engine, stretched cabin</source>
        <translation>Biréacteur, cabine allongée</translation>
    </message>
    <message>
        <source>Four-engine, long range</source>
        <translation>Quadriréacteur, long-courrier</translation>
    </message>
    <message>
        <source>Four-engine, ultra long range</source>
        <translation>Quadriréacteur, très long-courrier</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>show this text</source>
        <translation>affiche ce texte</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argument inconnu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Usage : </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Code de sortie : </translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos;.</source>
        <translation>Voir &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>print the resolved simulator folder and preferences path</source>
        <translation>affiche le dossier du simulateur et le chemin des préférences retenus</translation>
    </message>
    <message>
        <source>print the preferences</source>
        <translation>affiche les préférences</translation>
    </message>
    <message>
        <source>print every command with its shortcut</source>
        <translation>affiche chaque commande avec son raccourci</translation>
    </message>
    <message>
        <source>show or save the payload of one aircraft</source>
        <translation>affiche ou enregistre la charge marchande d&apos;un avion</translation>
    </message>
    <message>
        <source>compute a fuel plan</source>
        <translation>calcule un plan carburant</translation>
    </message>
    <message>
        <source>list the kept versions of the files the tools replaced</source>
        <translation>liste les versions conservées des fichiers remplacés par les outils</translation>
    </message>
    <message>
        <source>put a kept version of a file, or a whole save, back</source>
        <translation>remet une version conservée d&apos;un fichier, ou tout un enregistrement</translation>
    </message>
    <message>
        <source>write the load sheet of a flight as a PDF</source>
        <translation>écrit le devis de masse d&apos;un vol en PDF</translation>
    </message>
    <message>
        <source>configurator: no display to show the main menu on.
Use &apos;configurator --screenshots DIR&apos; to render every window to PNG files,
or a command that needs no display (see --help).
</source>
        <translation>configurator : aucun écran pour afficher le menu principal.
Utilisez &apos;configurator --screenshots DIR&apos; pour dessiner chaque fenêtre en PNG,
ou une commande qui n&apos;a pas besoin d&apos;écran (voir --help).
</translation>
    </message>
    <message>
        <source>configurator: cannot create the folder %1</source>
        <translation>configurator : impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>0 done, 1 the simulator folder is missing, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;dossier du simulateur absent, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>No backups in %1</source>
        <translation>Aucune sauvegarde dans %1</translation>
    </message>
    <message>
        <source>Backups in %1</source>
        <translation>Sauvegardes dans %1</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>name the keys as this keyboard layout does (else the one in force)</source>
        <translation>nomme les touches comme cette disposition de clavier (sinon celle en vigueur)</translation>
    </message>
    <message>
        <source>Key assignments from %1 (French keyboard layout)</source>
        <translation>Affectation des touches de %1 (clavier français)</translation>
    </message>
    <message>
        <source>Key assignments from %1 (English keyboard layout)</source>
        <translation>Affectation des touches de %1 (clavier anglais)</translation>
    </message>
    <message>
        <source>Prints every command of the key assignments with its shortcut, as the
key assignments window loads them from Prefs.cfg: a cheat sheet.</source>
        <translation>Affiche chaque commande de l&apos;affectation des touches avec son raccourci, tel
que la fenêtre d&apos;affectation les lit dans Prefs.cfg : un aide-mémoire.</translation>
    </message>
    <message>
        <source>0 done, 1 the simulator folder is missing or Prefs.cfg cannot be read, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;dossier du simulateur absent ou Prefs.cfg illisible, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>--layout needs &apos;en&apos; or &apos;fr&apos;</source>
        <translation>--layout attend &apos;en&apos; ou &apos;fr&apos;</translation>
    </message>
    <message>
        <source>, not &apos;%1&apos;</source>
        <translation>, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Prints the simulator folder and the preferences path as the tools compose
them, then the folder and the preferences file they name on this system.</source>
        <translation>Affiche le dossier du simulateur et le chemin des préférences tels que les
outils les composent, puis le dossier et le fichier qu&apos;ils désignent sur ce
système.</translation>
    </message>
    <message>
        <source>0 done, 2 bad arguments</source>
        <translation>0&#xa0;fait, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>Simulator folder: </source>
        <translation>Dossier du simulateur : </translation>
    </message>
    <message>
        <source>Preferences file: </source>
        <translation>Fichier des préférences : </translation>
    </message>
    <message>
        <source>Prints the preferences of section Common of Prefs.cfg as the configuration
window reads them (defaults applied to missing or unusable values).</source>
        <translation>Affiche les préférences de la section Common de Prefs.cfg telles que la fenêtre
de configuration les lit (valeurs par défaut pour les valeurs absentes ou
inutilisables).</translation>
    </message>
    <message>
        <source>render every window to a PNG file in DIR (no display needed)</source>
        <translation>dessine chaque fenêtre dans un fichier PNG de DIR (sans écran)</translation>
    </message>
    <message>
        <source>Commands (no display needed; &apos;configurator COMMAND --help&apos; for their options):</source>
        <translation>Commandes (sans écran ; &apos;configurator COMMANDE --help&apos; pour leurs options) :</translation>
    </message>
    <message>
        <source>Without a command, opens the main menu (needs a display).</source>
        <translation>Sans commande, ouvre le menu principal (il faut un écran).</translation>
    </message>
    <message>
        <source>the simulator folder (else %1, else %2, else the working directory + \..\..)</source>
        <translation>le dossier du simulateur (sinon %1, sinon %2, sinon le dossier courant + \..\..)</translation>
    </message>
    <message>
        <source>0 done, 1 failed, 2 bad arguments, 3 aircraft not installed</source>
        <translation>0&#xa0;fait, 1&#xa0;échec, 2&#xa0;arguments incorrects, 3&#xa0;avion non installé</translation>
    </message>
    <message>
        <source>--fs-root needs a folder</source>
        <translation>--fs-root attend un dossier</translation>
    </message>
    <message>
        <source>--screenshots needs one folder</source>
        <translation>--screenshots attend un dossier</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the version to put back (1, the newest)</source>
        <translation>la version à remettre (1, la plus récente)</translation>
    </message>
    <message>
        <source>put back every file of save N, as &apos;configurator backups&apos; numbers them</source>
        <translation>remet chaque fichier de l&apos;enregistrement N, numéroté comme par &apos;configurator backups&apos;</translation>
    </message>
    <message>
        <source>no backups of %1 in %2 (see &apos;configurator backups&apos;)</source>
        <translation>aucune sauvegarde de %1 dans %2 (voir &apos;configurator backups&apos;)</translation>
    </message>
    <message>
        <source>%1 has %2 kept version(s); there is no version %3</source>
        <translation>%1 a %2 version(s) conservée(s) ; il n&apos;y a pas de version %3</translation>
    </message>
    <message>
        <source>version %1 (kept %2, %3)</source>
        <translation>version %1 (conservée le %2, %3)</translation>
    </message>
    <message>
        <source>could not restore %1 to %2: %3; the file has been left as it was</source>
        <translation>impossible de remettre %1 à %2 : %3 ; le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>%1 already holds %2; nothing was changed.</source>
        <translation>%1 contient déjà %2 ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Restored %1 to %2.</source>
        <translation>%1 remis à %2.</translation>
    </message>
    <message>
        <source>The content it replaced is now version 1: &apos;configurator restore %1&apos; undoes this.</source>
        <translation>Le contenu remplacé est maintenant la version 1 : &apos;configurator restore %1&apos; annule ceci.</translation>
    </message>
    <message>
        <source>there is no save %1 in %2 (see &apos;configurator backups&apos;)</source>
        <translation>il n&apos;y a pas d&apos;enregistrement %1 dans %2 (voir &apos;configurator backups&apos;)</translation>
    </message>
    <message>
        <source>could not restore save %1: %2; every file has been left as it was</source>
        <translation>impossible de remettre l&apos;enregistrement %1 : %2 ; chaque fichier est resté tel quel</translation>
    </message>
    <message>
        <source>Save %1, kept %2:</source>
        <translation>Enregistrement %1, conservé le %2 :</translation>
    </message>
    <message>
        <source>version %1, %2</source>
        <translation>version %1, %2</translation>
    </message>
    <message>
        <source>could not restore %1 (%2): %3; that file has been left as it was</source>
        <translation>impossible de remettre %1 (%2) : %3 ; ce fichier est resté tel quel</translation>
    </message>
    <message>
        <source>restored %1 (%2)</source>
        <translation>remis %1 (%2)</translation>
    </message>
    <message>
        <source>unchanged %1 (it already holds %2)</source>
        <translation>inchangé %1 (il contient déjà %2)</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>The contents it replaced are now save %1: &apos;configurator restore --save %1&apos; undoes this.</source>
        <translation>Les contenus remplacés sont maintenant l&apos;enregistrement %1 : &apos;configurator restore --save %1&apos; annule ceci.</translation>
    </message>
    <message>
        <source>Puts a kept version of FILE back in one replacement of the file, after keeping
its current content as the newest version (so a restore can be undone too).
FILE is the file as &apos;configurator backups&apos; names it, its path on this system
(for example .../Korvanta/Volaro/Prefs.cfg); version 1 is the newest.
With --save, every file of that save is put back at once (a payload save of
the A330-200 writes both engine variants), or none when one of them cannot
be; what they held is kept as one save again.</source>
        <translation>Remet une version conservée de FILE en un seul remplacement du fichier, après
avoir conservé son contenu actuel comme version la plus récente (on peut donc
annuler). FILE est le fichier tel que &apos;configurator backups&apos; le nomme, son
chemin sur ce système (par exemple .../Korvanta/Volaro/Prefs.cfg) ; la version
1 est la plus récente. Avec --save, chaque fichier de cet enregistrement est
remis d&apos;un coup (un enregistrement de charge marchande de l&apos;A330-200 écrit les
deux variantes moteur), ou aucun si l&apos;un d&apos;eux ne peut l&apos;être ; leur contenu
est conservé comme un nouvel enregistrement.</translation>
    </message>
    <message>
        <source>0 done, 1 no such version or save, a file could not be written or the simulator folder is missing, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;version ou enregistrement inexistant, fichier impossible à écrire ou dossier du simulateur absent, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>--version needs a number from 1</source>
        <translation>--version attend un nombre à partir de 1</translation>
    </message>
    <message>
        <source>--save needs a number from 1</source>
        <translation>--save attend un nombre à partir de 1</translation>
    </message>
    <message>
        <source>--save puts back whole saves: give it no FILE or --version</source>
        <translation>--save remet des enregistrements entiers : ne lui donnez ni FILE ni --version</translation>
    </message>
    <message>
        <source>name one FILE to restore</source>
        <translation>nommez un FILE à remettre</translation>
    </message>
    <message>
        <source>print JSON instead of text</source>
        <translation>affiche du JSON au lieu de texte</translation>
    </message>
    <message>
        <source>the simulator folder (see &apos;configurator --help&apos;)</source>
        <translation>le dossier du simulateur (voir &apos;configurator --help&apos;)</translation>
    </message>
    <message>
        <source>is not set</source>
        <translation>n&apos;est pas défini</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>no simulator folder is set (give --fs-root DIR)</source>
        <translation>aucun dossier du simulateur n&apos;est défini (donnez --fs-root DIR)</translation>
    </message>
    <message>
        <source>the simulator folder %1 %2</source>
        <translation>le dossier du simulateur %1 %2</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installée</translation>
    </message>
    <message>
        <source>Upgrade v1 (base MCDU Upgrade), would be upgraded</source>
        <translation>Upgrade v1 (base MCDU Upgrade), serait mise à jour</translation>
    </message>
    <message>
        <source>Upgrade v1 (base Upgrade v1), would be upgraded</source>
        <translation>Upgrade v1 (base Upgrade v1), serait mise à jour</translation>
    </message>
    <message>
        <source>already version 2</source>
        <translation>déjà en version 2</translation>
    </message>
    <message>
        <source>unknown (neither Upgrade v1 nor MCDU Upgrade), a run would refuse it</source>
        <translation>inconnue (ni Upgrade v1 ni MCDU Upgrade), une exécution la refuserait</translation>
    </message>
    <message>
        <source>none (panel gauge)</source>
        <translation>aucun (jauge du tableau de bord)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>version 2 settings present</source>
        <translation>réglages de la version 2 présents</translation>
    </message>
    <message>
        <source>version 2 settings missing</source>
        <translation>réglages de la version 2 absents</translation>
    </message>
    <message>
        <source>Upgrade check of %1 (nothing was changed)</source>
        <translation>Vérification de la mise à jour de %1 (rien n&apos;a été changé)</translation>
    </message>
    <message>
        <source>%1; .upg1 backup: %2; aircraft.cfg: %3</source>
        <translation>%1 ; sauvegarde .upg1 : %2 ; aircraft.cfg : %3</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présente</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erreur : %1</translation>
    </message>
    <message>
        <source>The installer folder %1 is missing: a run creates it for its log.</source>
        <translation>Le dossier de l&apos;installateur %1 est absent : une exécution le crée pour son journal.</translation>
    </message>
    <message>
        <source>A run would report errors for %1 of %2 gauges.</source>
        <translation>Une exécution signalerait des erreurs pour %1 des %2 jauges.</translation>
    </message>
    <message>
        <source>A run has nothing to do: %1 already version 2, %2 not installed.</source>
        <translation>Une exécution n&apos;a rien à faire : %1 déjà en version 2, %2 non installée(s).</translation>
    </message>
    <message>
        <source>A run would succeed: %1 to upgrade, %2 already version 2, %3 not installed.</source>
        <translation>Une exécution réussirait : %1 à mettre à jour, %2 déjà en version 2, %3 non installée(s).</translation>
    </message>
    <message>
        <source>--json goes with --check</source>
        <translation>--json va avec --check</translation>
    </message>
    <message>
        <source>--check and --screenshots exclude each other</source>
        <translation>--check et --screenshots s&apos;excluent</translation>
    </message>
    <message>
        <source>--check needs the simulator folder</source>
        <translation>--check attend le dossier du simulateur</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>--screenshots needs a folder</source>
        <translation>--screenshots attend un dossier</translation>
    </message>
    <message>
        <source>--screenshots takes one folder</source>
        <translation>--screenshots n&apos;accepte qu&apos;un dossier</translation>
    </message>
    <message>
        <source>upgrader: cannot create the folder %1</source>
        <translation>upgrader : impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>upgrader: the pictures could not all be written into %1</source>
        <translation>upgrader : les images n&apos;ont pas toutes pu être écrites dans %1</translation>
    </message>
    <message>
        <source>Opens the installer window, which moves the nine gauges of the package from
Upgrade v1 to version 2 when START is pressed. The simulator folder is every
argument joined by single blanks, so a folder with blanks may be given
unquoted; an argument that begins with &quot;--&quot; is an option. On a folder that
holds none of the gauges the window says so and offers End only.</source>
        <translation>Ouvre la fenêtre d&apos;installation, qui fait passer les neuf jauges du paquet de
l&apos;Upgrade v1 à la version 2 quand on appuie sur DÉMARRER. Le dossier du
simulateur est la suite des arguments joints par des espaces simples : un
dossier avec des espaces peut être donné sans guillemets ; un argument qui
commence par &quot;--&quot; est une option. Sur un dossier qui ne contient aucune des
jauges, la fenêtre le dit et ne propose que Fin.</translation>
    </message>
    <message>
        <source>0 done, 1 failed, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;échec, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>tell for each gauge what a run would do, changing nothing:
no file is written, no log, no window (exit 0 when a run would
succeed or has nothing to do, 1 when it would report an error
or the folder holds none of the gauges)</source>
        <translation>dit pour chaque jauge ce que ferait une exécution, sans rien changer :
aucun fichier écrit, aucun journal, aucune fenêtre (sortie 0 si une
exécution réussirait ou n&apos;a rien à faire, 1 si elle signalerait une
erreur ou si le dossier ne contient aucune des jauges)</translation>
    </message>
    <message>
        <source>with --check: the same as JSON</source>
        <translation>avec --check : la même chose en JSON</translation>
    </message>
    <message>
        <source>render the window before START and after a run to PNG files</source>
        <translation>dessine la fenêtre avant DÉMARRER et après une exécution en fichiers PNG</translation>
    </message>
    <message>
        <source>the Wine registry</source>
        <translation>le registre de Wine</translation>
    </message>
    <message>
        <source>the registry</source>
        <translation>le registre</translation>
    </message>
    <message>
        <source>show or set your own weight and CG limits of a type</source>
        <translation>afficher ou définir vos propres limites de masse et de centrage d&apos;un type</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Another program has changed this file since the window opened:
</source>
        <translation>Un autre programme a modifié ce fichier depuis l&apos;ouverture de la fenêtre :
</translation>
    </message>
    <message>
        <source>Another program has changed these files since the window opened:
</source>
        <translation>Un autre programme a modifié ces fichiers depuis l&apos;ouverture de la fenêtre :
</translation>
    </message>
    <message>
        <source>

Overwrite: save your settings over that change.
Cancel: keep the file as it is now and go back to the window.</source>
        <translation>

Écraser : enregistrer vos réglages par-dessus cette modification.
Annuler : garder le fichier tel qu&apos;il est et revenir à la fenêtre.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The %1 could not be saved in the file
%2
(%3).
That file has been left as it was.</source>
        <translation>Impossible d&apos;enregistrer %1 dans le fichier
%2
(%3).
Ce fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
</TS>
