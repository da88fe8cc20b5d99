' An empty program: the runtime's own start-up and finish
