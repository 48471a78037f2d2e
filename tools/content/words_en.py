# English word pools by theme, written in lower case; the game upper-cases them when it reads the XML.
# A theme whose key ends with "|pairs" holds opposite pairs a-b; each pair becomes one word set.
# Every word is a common English word of 3 to 10 letters that plainly belongs to its theme's name,
# and no word sits in more than two themes.

THEMES = {
# Food and drink
"Fruits": """apple pear plum cherry grape fig lemon lime orange banana kiwi mango melon peach apricot
 papaya guava quince coconut pineapple strawberry raspberry blueberry blackberry cranberry
 gooseberry tangerine watermelon nectarine avocado date clementine mandarin
 kumquat persimmon""",
"Vegetables": """pea bean corn leek kale okra beet onion garlic carrot potato tomato pepper celery radish
 turnip lettuce cabbage spinach broccoli cucumber eggplant zucchini pumpkin squash asparagus
 artichoke chard parsnip shallot yam sprout rhubarb""",
"Herbs and Spices": """mint sage dill basil thyme cumin clove anise chili ginger paprika nutmeg saffron vanilla
 oregano parsley rosemary cinnamon turmeric cardamom coriander tarragon fennel mustard chives
 cilantro allspice caraway marjoram""",
"Desserts": """cake tart pie brownie custard pudding mousse sorbet trifle cupcake doughnut meringue
 cheesecake strudel crumble cobbler sundae parfait tiramisu souffle baklava eclair""",
"Sweets and Candy": """toffee fudge caramel chocolate lollipop licorice marzipan truffle nougat praline gumdrop
 bonbon taffy sherbet brittle peppermint""",
"Drinks": """tea milk soda juice water cocoa coffee cider lemonade smoothie espresso latte mocha punch tonic
 wine beer lager rum vodka brandy whiskey champagne sherry cola""",
"Breakfast Foods": """toast cereal porridge bacon sausage pancake waffle muffin croissant bagel omelet granola
 yogurt honey jam marmalade oatmeal muesli crumpet""",
"Breads and Pastries": """baguette roll bun loaf pretzel scone pita tortilla brioche biscuit cracker sourdough
 flatbread focaccia pastry cornbread croissant bagel""",
"Cheeses": """cheddar brie feta gouda edam parmesan mozzarella ricotta camembert stilton
 roquefort provolone""",
"Italian Food": """pizza pasta risotto lasagna spaghetti ravioli penne macaroni gnocchi pesto polenta
 minestrone calzone linguine fettuccine salami tiramisu""",
"Meals and Dishes": """soup stew salad sandwich burger curry omelet casserole quiche kebab taco burrito sushi paella
 goulash chowder falafel pilaf dumpling noodles chili""",
"Meats": """beef pork lamb veal ham steak mince brisket sirloin chicken turkey venison cutlet fillet
 meatball liver bacon sausage salami""",
"Sauces and Dips": """ketchup mustard mayonnaise salsa gravy relish vinegar chutney hummus guacamole tahini
 dressing marinade pesto syrup""",
"Nuts and Seeds": """almond cashew peanut walnut pecan hazelnut pistachio chestnut macadamia sesame acorn
 coconut""",
"Grains and Beans": """wheat rice oats barley rye millet quinoa lentil chickpea soybean buckwheat semolina
 couscous sorghum maize""",
"Ways to Cook": """bake boil fry roast grill steam toast poach braise sear broil simmer stew smoke barbecue
 microwave""",
"Preparing Food": """chop slice peel mash whisk knead dice grate mince blend stir beat whip sift pour
 marinate season stuff baste crush""",
"Kitchen Utensils": """ladle whisk grater sieve spatula tongs peeler colander corkscrew funnel skewer scoop
 cleaver masher strainer knife""",
"Home Appliances": """oven stove fridge freezer toaster blender mixer kettle microwave dishwasher juicer
 cooker washer dryer iron heater""",
"Tableware": """plate bowl cup mug saucer goblet tumbler napkin tablecloth jug teapot coaster fork spoon
 chopsticks platter""",
"At a Restaurant": """menu waiter chef tip bill booking starter dessert course table cutlery receipt
 kitchen order""",
# Animals
"Farm Animals": """cow pig hen goat sheep horse duck goose bull ram ewe donkey mule rooster turkey llama alpaca
 pony rabbit cattle""",
"African Animals": """lion zebra giraffe hippo rhino elephant cheetah leopard hyena jackal gazelle antelope
 gorilla chimpanzee baboon buffalo warthog meerkat wildebeest impala aardvark mongoose""",
"Forest Animals": """deer bear wolf fox elk moose badger beaver squirrel hedgehog raccoon skunk lynx boar
 porcupine chipmunk weasel stoat owl mink hare""",
"Pets": """dog cat hamster goldfish parrot rabbit gerbil tortoise budgie canary ferret mouse chinchilla""",
"Jungle Animals": """tiger jaguar panther sloth monkey orangutan tapir anteater toucan python gorilla
 macaw lemur""",
"Baby Animals": """calf foal kitten puppy cub lamb chick duckling piglet fawn kid joey gosling cygnet tadpole
 owlet""",
"Animal Homes": """nest den burrow hive lair web kennel stable sty coop hutch warren cage aviary aquarium
 barn""",
"Animal Sounds": """bark meow moo oink quack neigh roar hiss chirp tweet buzz growl howl purr bleat cluck
 honk squeak croak hoot coo bray snort whinny""",
"Birds": """owl crow dove hawk eagle swan robin finch raven heron stork crane gull wren lark pigeon
 falcon vulture penguin ostrich flamingo pelican sparrow swallow magpie peacock pheasant quail
 canary cuckoo toucan albatross kingfisher woodpecker starling blackbird thrush osprey kestrel
 buzzard condor""",
"Sea Creatures": """crab clam squid whale seal orca dolphin walrus octopus lobster oyster mussel shrimp prawn
 jellyfish starfish sponge coral urchin scallop barnacle plankton krill manatee narwhal""",
"Fish": """cod eel tuna trout salmon shark anchovy sardine mackerel herring halibut carp pike bass perch
 haddock plaice sole catfish swordfish stingray piranha minnow tilapia snapper flounder marlin""",
"Insects": """ant honeybee fly gnat moth flea wasp tick louse beetle cricket hornet locust termite mosquito
 butterfly dragonfly ladybug cockroach firefly mantis weevil aphid earwig cicada bumblebee""",
"Creepy Crawlies": """spider scorpion worm slug snail centipede millipede leech mite maggot tarantula grub
 earthworm""",
"Reptiles": """snake lizard turtle tortoise gecko iguana cobra python viper adder crocodile alligator
 chameleon anaconda boa""",
"Dog Breeds": """poodle beagle boxer collie spaniel husky pug dachshund labrador retriever greyhound whippet
 bulldog mastiff rottweiler dalmatian chihuahua corgi setter pointer schnauzer terrier basset
 bloodhound sheepdog doberman""",
# The body
"Body Parts": """arm leg ear hip toe knee neck hand foot head hair back skin shin calf heel palm nail
 wrist ankle elbow thumb thigh tooth tongue chest shoulder stomach knuckle finger waist""",
"On the Face": """nose mouth lips chin cheek forehead eyebrow eyelash nostril jaw dimple freckle beard
 mustache wrinkle""",
"Organs of the Body": """heart lung liver kidney brain stomach bladder spleen pancreas bowel colon intestine
 appendix tonsil gland""",
# People
"Jobs": """baker nurse pilot judge actor coach clerk miner tailor farmer doctor lawyer dentist teacher
 artist singer dancer writer poet barber butcher plumber painter builder sailor soldier driver
 engineer architect surgeon pharmacist librarian mechanic carpenter journalist scientist banker
 gardener fisherman jeweler locksmith astronaut professor florist cleaner secretary accountant
 detective chemist editor welder""",
"Family": """mom dad son aunt uncle niece nephew cousin sister brother mother father wife husband baby twin
 grandma grandpa daughter grandson parent sibling spouse widow""",
"Royalty and Nobility": """king queen prince duke duchess earl baron count emperor empress knight lord
 lady heir sultan regent monarch""",
"Mythical Creatures": """elf dwarf troll ogre giant goblin fairy dragon unicorn mermaid vampire werewolf zombie
 ghost phoenix griffin centaur cyclops gnome pixie sprite genie demon banshee yeti leprechaun""",
"Magic": """wand spell potion curse charm wizard witch cauldron broomstick sorcerer magician amulet
 talisman crystal""",
# Places
"Countries of Europe": """france spain italy greece germany poland sweden norway finland denmark ireland iceland
 portugal austria belgium hungary romania croatia serbia ukraine russia estonia latvia malta cyprus
 albania bulgaria slovakia slovenia moldova belarus lithuania luxembourg monaco andorra scotland
 england wales""",
"Countries of Asia": """china japan india nepal iran iraq laos oman qatar syria yemen jordan kuwait israel
 pakistan thailand malaysia vietnam indonesia korea mongolia cambodia bhutan singapore bangladesh
 taiwan lebanon kazakhstan myanmar""",
"Countries of Africa": """egypt kenya libya mali chad sudan ghana nigeria morocco algeria tunisia ethiopia
 somalia uganda zambia angola senegal rwanda namibia botswana zimbabwe malawi cameroon tanzania
 madagascar gabon togo congo benin liberia mozambique""",
"American Countries": """canada mexico cuba haiti jamaica panama peru chile brazil bolivia ecuador colombia
 argentina venezuela uruguay paraguay guatemala honduras nicaragua belize bahamas barbados guyana""",
"European Capitals": """rome oslo riga paris madrid berlin moscow athens london vienna prague warsaw dublin
 lisbon sofia minsk brussels helsinki budapest belgrade stockholm copenhagen amsterdam bern
 bucharest zagreb tallinn vilnius kiev""",
"World Capitals": """lima doha baku cairo tokyo delhi seoul quito dakar accra hanoi tunis amman ankara tehran
 bogota nairobi beijing bangkok ottawa havana canberra santiago caracas manila jakarta kabul
 baghdad riyadh damascus beirut washington""",
"US States": """texas ohio utah iowa idaho maine florida georgia alaska hawaii nevada oregon montana
 kansas arizona alabama vermont virginia colorado wyoming indiana illinois michigan kentucky
 missouri delaware maryland nebraska oklahoma arkansas louisiana tennessee wisconsin minnesota
 california""",
"Big Cities": """sydney toronto chicago boston houston dallas seattle miami denver atlanta detroit istanbul
 mumbai shanghai osaka milan naples venice munich hamburg barcelona seville lyon geneva
 zurich montreal vancouver melbourne florence dubai""",
"Landforms": """hill valley canyon cliff plateau mountain volcano island peninsula dune delta cave gorge
 ridge plain mesa glacier cape summit peak crater basin""",
"Habitats": """desert forest jungle meadow prairie tundra savanna swamp marsh moor heath
 grassland woodland reef steppe wetland""",
"Bodies of Water": """sea ocean lake pond river stream creek brook lagoon bay gulf strait canal channel
 estuary fjord reservoir puddle""",
"Things in a Forest": """log moss fern stump twig leaf acorn branch mushroom trail cabin clearing toadstool
 bracken""",
"At the Beach": """sand shell wave surf towel umbrella spade sunscreen bikini swimsuit lifeguard pier seagull
 pebble tide seaweed parasol""",
"Buildings in Town": """bank cafe shop mall bakery school church temple mosque museum cinema theater library
 hospital pharmacy hotel stadium prison factory warehouse skyscraper cathedral""",
"On the Street": """sidewalk lamppost hydrant bench curb gutter signpost traffic crosswalk pothole manhole
 mailbox""",
# Home
"Rooms in a House": """attic cellar garage study office kitchen bedroom bathroom lounge pantry closet nursery
 basement hallway loft den playroom""",
"Parts of a House": """roof wall floor door window chimney staircase ceiling beam porch patio balcony skylight
 shutter fireplace banister railing foundation drainpipe""",
"Furniture": """bed cot desk sofa bench chair table couch stool shelf dresser cabinet bookcase armchair
 cupboard sideboard ottoman hammock cradle futon recliner bunk crib""",
"In the Bedroom": """pillow duvet blanket quilt mattress alarm wardrobe dresser nightstand headboard curtain
 slipper pajamas hanger""",
"In the Bathroom": """soap comb sink towel razor toothbrush toothpaste shower toilet shampoo sponge faucet
 bathtub floss mouthwash deodorant tissue plunger""",
"Cleaning Things": """mop broom duster vacuum bleach detergent polish cloth rag dustpan scrubber soap brush""",
"In the Garden": """lawn hedge shed fence pond path trellis compost greenhouse flowerbed birdbath gnome rake
 hoe spade trowel shears mower hose sprinkler""",
"Workshop Tools": """saw drill hammer wrench pliers chisel clamp mallet hatchet crowbar hacksaw sander vise awl
 plane ladder toolbox""",
"Building Materials": """brick stone wood timber concrete cement glass steel tile slate granite plaster clay
 gravel sand mortar asphalt tar lumber plywood""",
# School and work
"Office Supplies": """pen eraser stapler ruler folder binder envelope stamp tape glue marker notepad calendar
 diary scissors clipboard paperclip""",
"In the Classroom": """chalk blackboard whiteboard desk globe atlas locker crayon textbook homework
 timetable backpack notebook pencil pupil teacher""",
"School Subjects": """art math music drama history biology physics geography chemistry algebra geometry
 economics literature philosophy psychology astronomy latin french""",
"Languages": """english french german spanish italian russian arabic hindi greek latin dutch polish turkish
 swedish japanese chinese korean portuguese danish norwegian finnish hebrew persian urdu swahili
 thai vietnamese bengali""",
# Music
"Musical Instruments": """drum harp lute oboe tuba horn organ piano flute cello banjo viola sitar bugle guitar
 violin cymbal gong bongo trumpet bagpipe trombone clarinet bassoon mandolin ukulele harmonica
 accordion saxophone xylophone tambourine piccolo recorder maracas""",
"Music Genres": """jazz blues rock pop punk soul funk reggae disco rap folk country opera gospel techno swing
 metal grunge classical""",
"Dances": """waltz tango salsa polka ballet samba rumba foxtrot jive limbo flamenco twist conga mambo
 bolero hula jig reel minuet cancan quickstep disco""",
"Music Words": """note beat tune chord rhythm melody harmony tempo lyric album concert ballad anthem solo duet
 orchestra symphony chorus verse encore octave""",
# Sport and play
"Ball Games": """tennis golf polo rugby hockey soccer cricket netball baseball football handball lacrosse
 volleyball basketball squash bowling snooker billiards croquet softball""",
"Sports": """judo sumo darts boxing karate rowing skiing diving cycling fencing archery surfing sailing
 swimming climbing marathon badminton wrestling gymnastics triathlon skating kayaking canoeing
""",
"Sports Equipment": """bat racket net helmet glove puck club cue hoop paddle whistle stopwatch mitt oar
 hurdle dumbbell javelin discus""",
"Soccer Words": """goal kick pass foul corner penalty offside referee keeper striker defender pitch trophy
 league derby tackle header dribble winger captain""",
"Table Games": """chess checkers poker rummy bingo dominoes backgammon solitaire blackjack roulette
 cribbage bridge snap""",
"Toys": """kite doll teddy rattle robot blocks puzzle marble puppet skateboard scooter tricycle balloon
 """,
"Hobbies": """knitting sewing painting reading gardening fishing hiking camping baking cooking juggling
 pottery origami crochet quilting collecting drawing writing dancing jogging""",
"Art Supplies": """paint brush canvas easel clay glue glitter ribbon yarn crayon pastel charcoal palette
 chalk stencil sketchbook""",
# Clothes
"Clothes": """hat sock coat vest robe gown suit boot shoe scarf shirt skirt dress jeans shorts jacket
 sweater blouse cardigan pajamas raincoat overalls trousers tuxedo kimono poncho apron hoodie
 leggings tights uniform parka anorak belt glove""",
"Footwear": """boot sandal slipper sneaker clog loafer moccasin stiletto wader espadrille galoshes pump""",
"Hats and Headwear": """cap beret bonnet fedora beanie helmet turban sombrero crown tiara visor bowler stetson
 hood balaclava bandanna headband""",
"Jewelry": """ring necklace bracelet earring brooch pendant locket bangle anklet tiara crown chain charm
 choker""",
"Fabrics": """silk wool felt lace denim linen satin tweed velvet cotton nylon fleece suede chiffon
 corduroy cashmere muslin flannel polyester leather spandex rayon canvas calico jersey""",
"Sewing": """needle thread thimble button zipper bobbin pattern hem seam stitch pincushion embroidery
 sequin hook""",
# Colors, shapes, weather and the year
"Colors": """red tan blue pink gray navy teal green black white brown beige cream ivory khaki lilac amber
 azure cyan purple yellow maroon indigo violet scarlet crimson magenta turquoise lavender mauve
 ocher burgundy gold silver""",
"Shapes": """cube cone oval star heart arrow circle square sphere cylinder pyramid prism triangle rectangle
 pentagon hexagon octagon diamond crescent rhombus spiral ellipse cross oblong trapezoid""",
"Weather": """fog hail mist rain snow wind gale sleet storm cloud frost breeze drizzle thunder tornado
 blizzard hurricane lightning monsoon drought heatwave cyclone typhoon sunshine shower""",
"Winter Things": """sled skis skate snowman mitten igloo icicle snowball sleigh snowflake earmuffs
 snowplow toboggan""",
"Christmas": """tree gift stocking reindeer sleigh carol tinsel wreath holly ivy bell candle angel
 mistletoe cracker present chimney ornament nativity manger eggnog""",
"Halloween": """pumpkin ghost witch bat spider skeleton costume candy mask cauldron zombie vampire mummy
 skull cobweb haunted werewolf""",
"Birthday Party": """cake balloon present card gift cupcake streamer confetti invitation games ribbon
 bunting""",
"Wedding": """bride groom usher priest guest veil bouquet vows honeymoon reception confetti
 tuxedo speech altar ring""",
"In Space": """sun moon star mars venus earth comet orbit pluto saturn jupiter mercury uranus neptune
 planet galaxy nebula meteor asteroid rocket shuttle satellite telescope eclipse universe cosmos
 astronaut crater alien spaceship""",
"Times of Day": """dawn dusk noon night evening morning midnight afternoon sunrise sunset twilight
 daybreak""",
"Months and Weekdays": """january february march april may june july august september october november
 december monday tuesday wednesday thursday friday saturday sunday""",
# Getting about
"Road Vehicles": """bus car cab van taxi bike truck tram tractor trailer scooter minibus ambulance
 motorcycle limousine lorry coach wagon moped tanker bulldozer forklift sedan""",
"Boats and Ships": """ship boat yacht ferry canoe kayak barge submarine raft dinghy tugboat gondola steamer
 liner catamaran lifeboat speedboat trawler galleon rowboat""",
"Flying Machines": """plane jet glider airship helicopter blimp drone rocket biplane seaplane parachute
 airliner""",
"Parts of a Car": """wheel tire engine brake clutch bumper hood trunk seat mirror horn gear exhaust radiator
 battery dashboard pedal wiper axle windshield headlight""",
"Trains and Railways": """track platform station carriage locomotive railway conductor whistle signal tunnel
 freight caboose passenger timetable""",
"At the Airport": """runway passport visa luggage customs takeoff landing terminal boarding departure
 arrival hangar suitcase pilot""",
"Parts of a Ship": """anchor mast sail deck hull rudder keel cabin porthole bow stern helm galley bridge
 propeller funnel""",
"Camping Gear": """tent lantern flashlight compass canteen hammock backpack stove rope tarp matches penknife
 cooler flask""",
# Money and shops
"Currencies": """dollar euro pound yen rupee peso franc dinar ruble lira krona yuan rand shekel baht
 dirham""",
"Shopping Words": """price receipt basket trolley cart discount bargain cashier aisle checkout refund
 voucher coupon shopper""",
"Money Matters": """cash coin banknote wallet purse salary wage tax loan debt budget profit income pension
 rent invoice mortgage""",
# Health
"Health and Medicine": """pill plaster bandage syringe vaccine medicine surgery clinic patient pulse cure
 ointment injection stretcher antibiotic crutch""",
"Illnesses": """flu fever cough rash mumps measles asthma allergy migraine headache chickenpox diabetes
 arthritis malaria hiccups influenza bronchitis sunburn""",
# Describing things
"Feelings": """joy love hope fear rage calm pride shame anger bliss grief envy guilt worry panic relief
 sorrow sadness delight surprise jealousy boredom excitement gratitude anxiety nostalgia dread
 loneliness happiness""",
"Personality Traits": """kind brave shy lazy honest clever polite rude proud humble loyal cheerful generous
 selfish greedy grumpy patient modest friendly bossy stubborn wise silly""",
"Words Meaning Big": """large huge giant vast massive enormous immense gigantic colossal jumbo mammoth hefty
 bulky tremendous""",
"Words Meaning Small": """tiny small little petite minute miniature compact puny slight minuscule dainty
 diminutive""",
"Words Meaning Happy": """happy glad cheerful joyful merry jolly content pleased delighted elated thrilled
 ecstatic upbeat jovial""",
"Words Meaning Sad": """sad unhappy gloomy glum miserable upset tearful sorrowful downcast dejected mournful
 depressed lonely forlorn""",
"Words Meaning Angry": """angry mad cross furious irate livid annoyed irritated enraged fuming raging
 outraged""",
"Words Meaning Clever": """clever smart bright wise brainy brilliant gifted sharp witty shrewd astute
 ingenious""",
"Verbs of Motion": """run walk jump hop skip crawl climb swim fly glide dive roll slide march stroll sprint
 dash jog leap skate trot gallop wander creep tiptoe stagger limp shuffle""",
"Ways of Speaking": """say talk speak shout yell whisper mumble chat ask answer reply argue scream murmur
 mutter stammer gossip""",
"Ways of Looking": """look watch stare glance peek gaze glare peer spot observe squint glimpse notice scan""",
"Verbs of Eating": """eat munch chew nibble gobble swallow bite sip gulp devour feast graze chomp lick""",
"Noises": """bang crash boom thud clang slam rumble smash crack pop screech hum click thump
 clatter""",
"Describing Food": """sweet sour salty bitter spicy savory bland tangy juicy crunchy creamy fruity zesty
 smoky greasy chewy crispy tender fluffy stale""",
# Words and numbers
"Math Words": """plus minus divide multiply fraction decimal percent ratio equation angle graph digit
 average total factor formula integer remainder""",
"Grammar Words": """noun verb adverb pronoun adjective vowel consonant syllable letter sentence plural
 prefix suffix clause phrase comma hyphen apostrophe""",
"Units of Measure": """inch yard mile meter gram ounce pound liter gallon pint degree acre ton kilogram
 kilometer centimeter hectare quart watt volt calorie""",
"Numbers": """one two three four five six seven eight nine ten eleven twelve thirteen twenty thirty forty
 fifty hundred thousand million billion zero dozen""",
# Science and nature
"In the Laboratory": """beaker flask microscope pipette goggles magnet lens scales burner tweezers slide
 specimen""",
"Chemical Elements": """hydrogen helium carbon oxygen nitrogen sodium calcium neon argon iodine sulfur
 uranium chlorine radium lithium potassium silicon phosphorus magnesium fluorine krypton plutonium""",
"Metals": """gold iron lead zinc tin copper silver nickel cobalt bronze brass steel platinum aluminum
 titanium chrome pewter tungsten""",
"Gemstones": """ruby jade opal pearl topaz agate amber coral garnet quartz sapphire emerald diamond
 amethyst onyx jasper turquoise""",
"Rocks and Stones": """granite marble slate basalt limestone sandstone flint pumice shale obsidian coal
 boulder pebble gravel""",
"Trees": """oak elm ash fir yew pine palm birch cedar maple larch beech alder aspen willow poplar spruce
 cypress walnut chestnut sycamore hazel juniper mahogany redwood sequoia eucalyptus baobab""",
"Flowers": """rose lily iris tulip daisy lotus poppy orchid violet pansy peony lilac aster dahlia jasmine
 crocus lavender daffodil marigold sunflower magnolia hyacinth carnation buttercup bluebell
 camellia gardenia geranium begonia petunia primrose snowdrop freesia""",
"Parts of a Plant": """root stem leaf petal seed bud thorn bark branch twig pollen sap bulb shoot stalk
 nectar""",
"Science Words": """atom molecule proton neutron electron energy gravity friction velocity momentum nucleus
 magnetism""",
# Computers
"Computer Parts": """mouse keyboard monitor screen printer scanner speaker webcam modem router cable laptop
 tablet charger processor microphone headphones""",
"Internet Words": """email password website browser download upload login inbox spam blog online link
 emoji""",
# Books, screen and stage
"Parts of a Book": """page cover chapter title index spine preface glossary contents footnote blurb
 prologue epilogue""",
"Kinds of Stories": """fable myth legend saga thriller romance mystery comedy tragedy horror fantasy western
 adventure epic parable""",
"Film and Cinema": """film movie actor scene script camera director studio trailer poster ticket screen
 premiere sequel cartoon popcorn""",
"At the Theater": """stage curtain audience applause rehearsal costume usher prop interval matinee
 backstage spotlight playwright""",
"Art Words": """portrait landscape sculpture mural mosaic fresco sketch collage etching statue gallery
 frame""",
# History, law and the state
"Castles and Knights": """moat drawbridge dungeon armor shield sword lance banner turret catapult archer
 squire fortress rampart""",
"Military Ranks": """general colonel major captain sergeant corporal private lieutenant admiral commander
 marshal brigadier cadet ensign""",
"Ancient Egypt": """pyramid sphinx mummy pharaoh tomb papyrus scarab obelisk hieroglyph chariot nile
 camel oasis""",
"Crime and Justice": """judge jury court lawyer trial verdict witness evidence alibi suspect motive culprit
 prison police arrest thief burglar robbery bail""",
"Government": """vote election president minister senate congress parliament ballot mayor council
 governor policy campaign democracy republic senator""",
# Odds and ends
"On the Farm": """barn tractor plow hay silo orchard pasture harvest trough scarecrow farmhouse
 paddock""",
"Containers": """box bag jar can bottle tin crate barrel basket bucket tub carton vase sack pouch chest
 urn""",
"Sources of Light": """lamp candle torch lantern flashlight chandelier spotlight lighthouse beacon match
 firework bonfire sparkler floodlight""",
"Baby Things": """pram diaper bib pacifier stroller cradle rattle crib bottle highchair bassinet lullaby""",
"Hairstyles": """braid bun fringe bangs ponytail mohawk mullet afro bob perm pigtail plait curls""",
"Beauty Products": """lipstick mascara blush eyeliner rouge lotion perfume cologne powder hairspray
 concealer eyeshadow gloss""",
"Electrical Things": """wire plug socket switch fuse bulb circuit battery cable adapter generator outlet""",
"Opposites|pairs": """hot-cold big-small tall-short fast-slow old-young rich-poor full-empty heavy-light
 good-bad wet-dry sweet-sour dark-bright early-late near-far high-low wide-narrow hard-soft
 clean-dirty day-night left-right open-closed loud-quiet cheap-expensive happy-sad thick-thin
 strong-weak top-bottom first-last win-lose push-pull buy-sell give-take""",
}
